// What the JNI host backend hands the Java VM: strings in Java's modified UTF-8 and only the
// signatures a host call can carry. Both are plain text work, checked here without a VM.
#include <gtest/gtest.h>

#include "engine/host/JniSignature.h"
#include "engine/host/ModifiedUtf8.h"

using namespace engine;

TEST(ModifiedUtf8, NulAndCharactersBeyondTheBasicPlaneAreRewritten) {
    struct Case {
        std::string utf8, modified;
    };
    const Case cases[] = {
        {"/data/Pellamoor.png", "/data/Pellamoor.png"},
        {"", ""},
        {std::string("a\0b", 3),
         "a\xC0\x80"
         "b"},
        {"ünïcødé/照片", "ünïcødé/照片"},                  // two and three bytes: unchanged
        {"\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},  // U+1F600: the pair D83D DE00
        {"\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},  // U+10FFFF, the last character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toModifiedUtf8(c.utf8), c.modified);
        EXPECT_EQ(fromModifiedUtf8(c.modified), c.utf8);
    }
}

TEST(ModifiedUtf8, TextThatIsNotUtf8IsRefused) {
    const char* cases[] = {
        "\xFF",              // never a UTF-8 byte
        "\xC0\x80",          // overlong NUL: already modified, not standard
        "\xE0\x80\xAF",      // overlong slash
        "\xED\xA0\xBD",      // a surrogate half written out
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "/data/\xE7\x85",    // cut short
        "\xE7\x85"
        "a",     // continuation missing
        "\x80",  // continuation alone
    };
    for (const char* text : cases) EXPECT_EQ(toModifiedUtf8(text), std::nullopt) << text;
}

TEST(ModifiedUtf8, UnpairedSurrogatesFromJavaBecomeReplacementCharacters) {
    EXPECT_EQ(fromModifiedUtf8("a\xED\xA0\xBD"
                               "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(fromModifiedUtf8("\xED\xB8\x80\xED\xA0\xBD"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(JniSignature, OnlyTheTypesOfHostCallsAreAccepted) {
    using T = JniType;
    struct Case {
        const char* text;
        bool accepted;
        std::vector<T> parameters;
        T result;
    };
    const Case cases[] = {
        {"()V", true, {}, T::Void},
        {"()Z", true, {}, T::Boolean},
        {"(I)V", true, {T::Int}, T::Void},
        {"(Ljava/lang/String;)V", true, {T::String}, T::Void},
        {"(ILjava/lang/String;I)Z", true, {T::Int, T::String, T::Int}, T::Boolean},
        {"", false, {}, T::Void},
        {"(I", false, {}, T::Void},
        {"(I)", false, {}, T::Void},
        {"I)V", false, {}, T::Void},
        {"(J)V", false, {}, T::Void},
        {"()I", false, {}, T::Void},
        {"(Ljava/lang/String)V", false, {}, T::Void},
        {"(Ljava/lang/Object;)V", false, {}, T::Void},
        {"()VV", false, {}, T::Void},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<JniSignature> parsed = parseJniSignature(c.text);
        ASSERT_EQ(parsed.has_value(), c.accepted);
        if (!parsed) continue;
        EXPECT_EQ(parsed->parameters, c.parameters);
        EXPECT_EQ(parsed->result, c.result);
    }
}

TEST(JniSignature, CallsWithoutOneGetTheirArgumentsTypesAndMustFit) {
    EXPECT_EQ(jniSignatureOf({}), "()V");
    EXPECT_EQ(jniSignatureOf({int64_t(1), std::string("x")}), "(ILjava/lang/String;)V");

    const JniSignature video = *parseJniSignature("(I)V");
    EXPECT_TRUE(argumentsFit(video, {int64_t(3)}));
    EXPECT_FALSE(argumentsFit(video, {std::string("3")}));
    EXPECT_FALSE(argumentsFit(video, {}));
    EXPECT_FALSE(argumentsFit(video, {int64_t(3), int64_t(4)}));
}
