#pragma once

// A generator module on a recording lesson panel, started as its prologue leaves it.

#include "display/LessonPanelFixture.h"

#include <string>

template <class Module>
class GeneratorTest : public LessonPanelTest {
protected:
    // A fresh module for the type; before() runs where the module's own set-up precedes
    // InitProblem.
    template <class Before = void (*)(Module&)>
    Module& Start(int type, Before before = [](Module&) {})
    {
        gen = Module{};
        gen.problemType = type;
        gen.typeText = std::to_string(type);
        before(gen);
        gen.InitProblem();
        return gen;
    }

    Module gen;
};
