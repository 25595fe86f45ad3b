#pragma once

// A level's scripted solution: the input a player gives, one command a line,
// read from a ".solution" text file beside the level's recorded replay.
//
//   hold ACTION            press the action's key or button and keep it down
//   release ACTION         let it go
//   tap ACTION [FRAMES]    down for FRAMES frames (default 2), then up
//   wait FRAMES            let frames pass
//   until x|y >|< VALUE max FRAMES
//                          let frames pass until the player's position is
//                          past VALUE; a failure when FRAMES pass first
//   until stopped max FRAMES
//                          let frames pass until the player stands still on
//                          the ground (a wall or a gate in the way); a
//                          failure when FRAMES pass first
//   aim X Y                keep the pointer on the world point (X, Y)
//   aim off                leave the pointer where it is
//   finish max FRAMES      the level must end within FRAMES frames (the
//                          script's last command; 1200 when left out)
//
// ACTION is a game action's name ("move_right", "jump", "activate", "fire",
// ...). A '#' starts a comment that runs to the end of its line.
//
// A walk (".walk") is written in the same language: a player who goes
// straight for the exit without using anything. There a wait that runs out
// is no failure (the level stopped the walk), and the last command, "finish
// max FRAMES", means the level must NOT end within FRAMES frames.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/math/Vector2.h"

struct SolutionStep {
    enum Kind { Hold, Release, Tap, Wait, Until, UntilStopped, Aim, AimOff, Finish };
    Kind kind = Wait;
    std::string action;
    int frames = 0;
    char axis = 'x';
    bool above = true;
    double value = 0.0;
    Project::Math::Vector2 target;
    int line = 0;
};

class SolutionScript {
public:
    static constexpr int defaultFinishFrames = 1200;
    // No script waits longer than this in one command: a typo in a number
    // must not hold a test for hours.
    static constexpr int maxFrames = 100000;

    // False with the line and the reason in error when the file cannot be
    // read or a line is not a command.
    bool load(const std::string& path, std::string& error) {
        std::ifstream in(path);
        if (!in) {
            error = path + ": cannot be read";
            return false;
        }
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            const std::string::size_type comment = text.find('#');
            if (comment != std::string::npos) text.erase(comment);
            std::istringstream words(text);
            std::string command;
            if (!(words >> command)) continue;
            SolutionStep step;
            step.line = number;
            if (!parseStep(command, words, step) || hasMore(words)) {
                error = path + ":" + std::to_string(number) + ": not a command: " + text;
                return false;
            }
            steps.push_back(step);
        }
        if (steps.empty() || steps.back().kind != SolutionStep::Finish) {
            SolutionStep finish;
            finish.kind = SolutionStep::Finish;
            finish.frames = defaultFinishFrames;
            finish.line = number;
            steps.push_back(finish);
        }
        return true;
    }

    std::vector<SolutionStep> steps;

private:
    static bool hasMore(std::istringstream& words) {
        std::string rest;
        return static_cast<bool>(words >> rest);
    }

    static bool readFrames(std::istringstream& words, int& frames) {
        return (words >> frames) && frames >= 0 && frames <= maxFrames;
    }

    static bool readMax(std::istringstream& words, int& frames) {
        std::string word;
        return (words >> word) && word == "max" && readFrames(words, frames);
    }

    static bool parseStep(const std::string& command, std::istringstream& words, SolutionStep& step) {
        if (command == "hold" || command == "release") {
            step.kind = command == "hold" ? SolutionStep::Hold : SolutionStep::Release;
            return static_cast<bool>(words >> step.action);
        }
        if (command == "tap") {
            step.kind = SolutionStep::Tap;
            step.frames = 2;
            if (!(words >> step.action)) return false;
            std::string count;
            if (!(words >> count)) return true;
            std::istringstream number(count);
            return readFrames(number, step.frames) && step.frames > 0;
        }
        if (command == "wait") {
            step.kind = SolutionStep::Wait;
            return readFrames(words, step.frames);
        }
        if (command == "until") {
            step.kind = SolutionStep::Until;
            std::string axis;
            std::string relation;
            if (!(words >> axis)) return false;
            if (axis == "stopped") {
                step.kind = SolutionStep::UntilStopped;
                return readMax(words, step.frames);
            }
            if (!(words >> relation >> step.value)) return false;
            if ((axis != "x" && axis != "y") || (relation != ">" && relation != "<")) return false;
            step.axis = axis[0];
            step.above = relation == ">";
            return readMax(words, step.frames);
        }
        if (command == "aim") {
            std::string first;
            if (!(words >> first)) return false;
            if (first == "off") {
                step.kind = SolutionStep::AimOff;
                return true;
            }
            step.kind = SolutionStep::Aim;
            std::istringstream x(first);
            double worldX = 0.0;
            double worldY = 0.0;
            if (!(x >> worldX) || !(words >> worldY)) return false;
            step.target = Project::Math::Vector2(worldX, worldY);
            return true;
        }
        if (command == "finish") {
            step.kind = SolutionStep::Finish;
            return readMax(words, step.frames);
        }
        return false;
    }
};
