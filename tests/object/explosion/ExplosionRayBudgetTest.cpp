// The rays the blasts of one step may cast together, step by step.
#include <gtest/gtest.h>

#include "object/explosion/ExplosionRayBudget.h"

using Project::TWObject::ExplosionRayBudget;

namespace {

TEST(ExplosionRayBudgetTest, BlastsPastTheBudgetWaitAndGoFirstInTheFollowingSteps) {
    ExplosionRayBudget budget(100);
    EXPECT_TRUE(budget.take(1, 60, false));
    EXPECT_TRUE(budget.take(1, 40, false));
    // Full: the next two wait.
    EXPECT_FALSE(budget.take(1, 1, false));
    EXPECT_FALSE(budget.take(1, 60, false));
    EXPECT_EQ(2u, budget.getWaiting());
    // A new step: a new blast finds others waiting and waits behind them.
    EXPECT_FALSE(budget.take(2, 1, false));
    EXPECT_EQ(3u, budget.getWaiting());
    EXPECT_TRUE(budget.take(2, 1, true));
    EXPECT_TRUE(budget.take(2, 60, true));
    EXPECT_FALSE(budget.take(2, 60, true));
    EXPECT_EQ(1u, budget.getWaiting());
    EXPECT_TRUE(budget.take(3, 60, true));
    EXPECT_EQ(0u, budget.getWaiting());
    EXPECT_TRUE(budget.take(3, 40, false));
    EXPECT_EQ(100u, budget.getMostInOneStep());
}

TEST(ExplosionRayBudgetTest, TheFirstBlastOfAStepGoesWhateverItsSizeAndAGiveUpFreesTheQueue) {
    ExplosionRayBudget budget(100);
    EXPECT_TRUE(budget.take(5, 500, false));
    EXPECT_FALSE(budget.take(5, 500, false));
    EXPECT_TRUE(budget.take(6, 500, true));
    EXPECT_EQ(500u, budget.getMostInOneStep());
    EXPECT_FALSE(budget.take(6, 1, false));
    budget.giveUp();
    budget.giveUp();
    EXPECT_EQ(0u, budget.getWaiting());
    // The step count of a new level starts again from 0.
    EXPECT_TRUE(budget.take(0, 100, false));
}

}  // namespace
