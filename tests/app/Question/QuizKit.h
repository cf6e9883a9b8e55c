#pragma once
// Shared steps of the quiz tests: a quiz on a fixed clock, waiting on simulated time for a
// state, answering by touch and playing whole series.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "app/Question/QuestionScene.h"
#include "app/Question/WinLayer.h"
#include "engine/scene/Sprite.h"

namespace quizkit {

using engine::Sprite;
using engine::Vec2;

inline constexpr int64_t kClock = 1700000123;
inline constexpr double kFrame = 1.0 / 60;

inline size_t count(const std::vector<std::string>& v, const std::string& s) {
    return size_t(std::count(v.begin(), v.end(), s));
}

struct Quiz {
    testkit::GameDriver d;
    explicit Quiz(testkit::DriverOptions o = {.clock = kClock}) : d(std::move(o)) {
        d.enter(std::make_shared<QuestionScene>());
    }
    QuestionScene& quiz() { return *d.running<QuestionScene>(); }
    const QuestionRow& question() { return quiz().currentQuestion(); }
    engine::Node* option(int i) { return quiz().getChildByTag(QuestionScene::ansTag + i); }
    WinLayer* result() {
        return dynamic_cast<WinLayer*>(quiz().getChildByTag(QuestionScene::TAG_WIN_LAYER));
    }

    // Advances frame by frame until `done` holds; false if it does not within `limit` s.
    bool advanceUntil(const std::function<bool()>& done, double limit = 40) {
        for (double t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            d.frames(1, kFrame);
        }
        return done();
    }
    void toAnswering() {
        ASSERT_TRUE(advanceUntil([&] { return quiz().isCanTouch(); }))
            << "question " << quiz().indexQue();
    }
    void tapOption(int i) {
        engine::Node* o = option(i);
        ASSERT_NE(o, nullptr) << "option " << i;
        d.tap(o->getPositionX(), o->getPositionY());
    }
    // Answers the current question once answering opens; returns at the choice.
    void answer(bool right) {
        ASSERT_NO_FATAL_FAILURE(toAnswering());
        ASSERT_NO_FATAL_FAILURE(tapOption(right ? 1 : 2));
        ASSERT_FALSE(quiz().isCanTouch());
    }
    // Plays questions up to and including `last`, question q answered right when right(q);
    // returns once the next question has begun or the result layer is shown.
    void play(const std::function<bool(int)>& right, int last = QuestionScene::allNum) {
        while (quiz().indexQue() <= last && !quiz().isWin()) {
            const int q = quiz().indexQue();
            ASSERT_NO_FATAL_FAILURE(answer(right(q)));
            ASSERT_TRUE(advanceUntil([&] { return quiz().indexQue() != q || quiz().isWin(); }));
            if (q == last) return;
        }
    }
};

// The first clock from kClock on whose series satisfies `wanted`. One runtime tries them all:
// its fixed clock moves on by whole seconds, and each try only builds a quiz.
inline int64_t clockWhere(const std::function<bool(const std::vector<QuestionRow>&)>& wanted) {
    testkit::GameDriver d({.clock = kClock});
    d.enter(engine::Scene::create());
    for (int64_t clock = kClock; clock < kClock + 2000; ++clock) {
        if (wanted(QuestionScene().msgInfo())) return clock;
        d.frames(1, 1.0);
    }
    ADD_FAILURE() << "no clock found";
    return kClock;
}

}  // namespace quizkit
