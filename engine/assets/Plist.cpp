/*
 * Turns property-list XML into a Value tree: pugixml parses the text, then the elements are walked
 * recursively. readPlistFile finds and reads the file through the runtime's FileUtils and passes
 * the text to parsePlist, which picks the top element and lets readNode build the tree. A null
 * Value carries failure up through these steps, and readPlistFile turns it into a console line.
 * The two string parsers at the end share no state with the rest.
 */
#include "engine/assets/Plist.h"

#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/assets/FileUtils.h"
#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

Value readNode(const pugi::xml_node& n, int depth) {
    // The top element has depth 0, so levels 0 to 64 are read; anything deeper becomes a null
    // value inside its container and the rest of the tree stays.
    if (depth > 64) return {};  // hostile nesting
    std::string name = n.name();
    if (name == "dict") {
        ValueMap m;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (std::string(c.name()) != "key") continue;
            pugi::xml_node v = c.next_sibling();
            while (v && v.type() != pugi::node_element) v = v.next_sibling();
            if (!v) break;
            m[c.child_value()] = readNode(v, depth + 1);
            // Jumps to the value just read, so the loop's own step goes on to the next key. A key
            // given twice keeps its last value.
            c = v;
        }
        return Value(std::move(m));
    }
    if (name == "array") {
        ValueArray a;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) a.push_back(readNode(c, depth + 1));
        return Value(std::move(a));
    }
    if (name == "string" || name == "date" || name == "data")
        return Value(std::string(n.child_value()));
    if (name == "integer") return Value(int64_t(std::strtoll(n.child_value(), nullptr, 10)));
    if (name == "real") return Value(std::strtod(n.child_value(), nullptr));
    if (name == "true") return Value(true);
    if (name == "false") return Value(false);
    return {};
}

}  // namespace

Value parsePlist(const std::string& xml, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        if (error) *error = r.description();
        return {};
    }
    pugi::xml_node root = doc.child("plist");
    // A document without a plist root is read as well: its first element is then the top value.
    pugi::xml_node top = root ? root.first_child() : doc.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) {
        if (error) *error = "no property list";
        return {};
    }
    Value v = readNode(top, 0);
    if (v.isNull() && error) *error = "unknown element <" + std::string(top.name()) + ">";
    return v;
}

Value readPlistFile(const std::string& name) {
    std::string full = runtime().files().fullPathForFilename(name);
    std::string text;
    if (full.empty() || !runtime().files().readFile(full, text)) {
        log("file not found: " + name);
        return {};
    }
    std::string error;
    Value v = parsePlist(text, &error);
    if (v.isNull()) log("cannot read property list " + name + ": " + error);
    return v;
}

bool parsePlistPoint(const std::string& s, double& x, double& y) {
    // A space in the format matches any white space or none, so "{1,2}" and "{ 1 , 2 }" both give
    // x=1, y=2. On false, x may already be overwritten.
    return std::sscanf(s.c_str(), " { %lf , %lf }", &x, &y) == 2;
}

bool parsePlistRect(const std::string& s, double& x, double& y, double& w, double& h) {
    // "{{2,4},{30,40}}" gives x=2, y=4, w=30, h=40.
    return std::sscanf(s.c_str(), " { { %lf , %lf } , { %lf , %lf } }", &x, &y, &w, &h) == 4;
}

}  // namespace engine
