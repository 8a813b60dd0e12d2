// The modules that dispatch on a kind of their own stop on a kind outside their table with the
// internal error of that kind, not with the one of an unknown problem type.

#include "display/GraphPicture.h"
#include "generators/conics/MODPR30.h"
#include "generators/word_problems/MODPR08.h"
#include "generators/word_problems/MODPR31.h"
#include "support/Seams.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using testing_support::ProgramEnded;

namespace {

class UnknownKindTest : public testing_support::SeamsTest {};

TEST_F(UnknownKindTest, StopsWithTheKindsOwnMessage)
{
    struct Case {
        const char* module;
        std::function<void()> dispatch;
        std::string message;
    };
    const Case cases[] = {
        {"MODPR08 relation",
         [] {
             MODPR08::Generator gen;
             int kind = 10;
             gen.ApplyRelation(kind);
         },
         "Internal error: unknown relation kind."},
        {"MODPR30 graph",
         [] { MODPR30::Generator::PlotGraphKind(display::picGraph(), 10); },
         "Internal error: unknown graph kind."},
        {"MODPR31 question",
         [] {
             MODPR31::Generator gen;
             gen.r = 5;
             gen.p = 10;
             gen.h = 20;
             gen.v = 2.5;
             gen.questionKind = 6;
             gen.Compute();
         },
         "Internal error: unknown question kind."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        student.messages.clear();
        EXPECT_THROW(c.dispatch(), ProgramEnded);
        ASSERT_EQ(student.messages.size(), 1u);
        EXPECT_EQ(student.messages.back().text.toStdString(), c.message);
    }
}

} // namespace
