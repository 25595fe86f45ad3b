#include <gtest/gtest.h>

#include "game/play/GameLoop.h"

using Project::TWGame::GameLoop;

namespace {

TEST(ReplayFileNameTest, KeepsLettersDigitsAndDashesOfTheFirstNineCharacters) {
    // Characters are bytes: a two-byte letter counts twice and is dropped.
    struct Case { const char* level; const char* file; };
    for (Case c : {Case{"The Big-Gap 2", "TheBig-G.rpl"}, Case{"Lobby", "Lobby.rpl"}, Case{"  !? .", "replay.rpl"},
                   Case{"", "replay.rpl"}, Case{"../../etc", "etc.rpl"}, Case{"Caf\xc3\xa9 Floor", "CafFlo.rpl"}}) {
        EXPECT_EQ(c.file, GameLoop::replayFileName(c.level)) << c.level;
    }
}

}  // namespace
