// Every name the game asks its data for is in data/. The check reads the
// sources for the names they ask for by a fixed string (setting keys,
// resources of each type, the profile types a factory dispatches on) and
// data/ for the names its own files refer to (the map profile's sprites, the
// levels' types and music, the files and resources the lists name), then
// loads data/ as the game does and looks each one up. Names the code only
// builds at run time are listed in tests/fixtures/coverage/runtimeNames.txt,
// which the check reads too. A missing name fails with the name and who asks
// for it. It also refuses a name defined twice in one resource list (a union
// merge once doubled a floor array) and a setting key set in two files, and
// requires the story to place every placeable type of the map profile at
// least once (the types no story level places yet are listed in
// tests/fixtures/coverage/storyUnusedTypes.txt, a list that may only shrink).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceListReader.h"
#include "foundation/container/Vector.h"
#include "foundation/resource/ResourceTypeRegistry.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/animation/AnimationResourceTypes.h"
#include "graphics/text/FontResourceMap.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "level/map/MapData.h"
#include "level/map/MapObject.h"
#include "level/map/MapProfile.h"
#include "level/map/ObjectType.h"
#include "support/GameDataTest.h"

using namespace Project;

namespace {

namespace fs = std::filesystem;

// One name somebody asks for: its kind ("setting", "type", "spriteFolder",
// "file" or a resource type's key), the name, and the file that asks.
struct NameReference {
    std::string kind;
    std::string name;
    std::string reader;
};

std::string readWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::size_t skipBlanks(const std::string& text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// The string literal starting at text[at] (which must be '"') when it is a
// whole argument; empty when there is none, it holds an escape or it is only
// the start of a name built at run time ("prefix." + rest).
std::string literalAt(const std::string& text, std::size_t at) {
    if (at >= text.size() || text[at] != '"') return std::string();
    const std::size_t end = text.find('"', at + 1);
    if (end == std::string::npos) return std::string();
    const std::size_t after = skipBlanks(text, end + 1);
    if (after >= text.size() || (text[after] != ')' && text[after] != ',')) return std::string();
    const std::string literal = text.substr(at + 1, end - at - 1);
    return literal.find('\\') == std::string::npos ? literal : std::string();
}

// A literal that is a whole setting key: dotted words, nothing else.
bool looksLikeSettingKey(const std::string& text) {
    if (text.empty() || !std::islower(static_cast<unsigned char>(text[0]))) return false;
    bool dotted = false;
    char previous = 0;
    for (char c : text) {
        if (c == '.') {
            if (previous == '.' || previous == 0) return false;
            dotted = true;
        } else if (!isIdentifierChar(c)) {
            return false;
        }
        previous = c;
    }
    return dotted && previous != '.';
}

// How the code asks for a name by a fixed string: the call text right before
// the literal, and the kind of name it asks for. A call must not be the tail
// of a longer name ("setting(" is not "findSetting(").
struct CallPattern {
    const char* call;
    const char* kind;
};

const CallPattern callPatterns[] = {
    {"findSetting(", "setting"},
    {"setFactory(", "type"},
    {"isKindOf(", "type"},
    {"type->getName() ==", "type"},
    {"getObjectType()->getName() ==", "type"},
    {"findSprite(", "sprite"},
    {"menuSpriteTexture(", "sprite"},
    {"findSound(", "sound"},
    {"findPathArray(", "pathArray"},
    {"pathArray(", "pathArray"},
    {"spritesIn(", "spriteFolder"},
};

void collectCallReferences(const std::string& text, const std::string& reader, std::vector<NameReference>& found) {
    for (const CallPattern& pattern : callPatterns) {
        const std::string call = pattern.call;
        for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            if (at > 0 && isIdentifierChar(text[at - 1]) && isIdentifierChar(call[0])) continue;
            const std::string name = literalAt(text, skipBlanks(text, at + call.size()));
            if (!name.empty()) found.push_back({pattern.kind, name, reader});
        }
    }
    // Resource::findResourceAs<...>(Resource::soundType, "name") and the like.
    for (int type = 0; type < Resource::resourceTypeCount; ++type) {
        const std::string key = Resource::resourceTypeKey(type);
        const std::string enumName = "Resource::" + key + "Type";
        for (std::size_t at = text.find(enumName); at != std::string::npos; at = text.find(enumName, at + 1)) {
            std::size_t next = skipBlanks(text, at + enumName.size());
            if (next >= text.size() || text[next] != ',') continue;
            const std::string name = literalAt(text, skipBlanks(text, next + 1));
            if (!name.empty()) found.push_back({key, name, reader});
        }
    }
}

// Every literal that is a whole key in one of the setting namespaces data/
// uses: this finds the keys that reach findSetting through a helper.
void collectSettingLiterals(const std::string& text, const std::string& reader,
                            const std::set<std::string>& namespaces, std::vector<NameReference>& found) {
    for (std::size_t at = text.find('"'); at != std::string::npos;) {
        const std::size_t end = text.find('"', at + 1);
        if (end == std::string::npos) break;
        const std::string literal = text.substr(at + 1, end - at - 1);
        if (looksLikeSettingKey(literal) && namespaces.count(literal.substr(0, literal.find('.'))))
            found.push_back({"setting", literal, reader});
        at = text.find('"', end + 1);
    }
}

// The braced words of a text: "{a} x {b}" gives a and b.
std::vector<std::string> bracedWords(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        const std::size_t end = text.find('}', at + 1);
        if (end == std::string::npos) break;
        words.push_back(text.substr(at + 1, end - at - 1));
        at = end;
    }
    return words;
}

// The braced value after each "label {", e.g. every sprite of "spriteName: {x}".
std::vector<std::string> valuesAfter(const std::string& text, const std::string& label) {
    std::vector<std::string> values;
    for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
        const std::size_t open = skipBlanks(text, at + label.size());
        if (open >= text.size() || text[open] != '{') continue;
        const std::size_t end = text.find('}', open);
        if (end != std::string::npos) values.push_back(text.substr(open + 1, end - open - 1));
    }
    return values;
}

std::vector<fs::path> filesUnder(const fs::path& folder, const std::set<std::string>& extensions) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && extensions.count(it->path().extension().string())) files.push_back(it->path());
    }
    return files;
}

class DataCoverageTest : public GameDataTest {
protected:
    DataCoverageTest() : GameDataTest("data-coverage") {}

    void SetUp() override {
        GameDataTest::SetUp();
        profile = std::make_unique<Map::MapProfile>(settings->get("map.mapProfileFile").getString());
        readSettingFile("config.ini");
    }

    // Notes the file of every key set in the file and the files it includes.
    void readSettingFile(const std::string& path) {
        // Each file once, so files that include each other cannot recurse.
        if (!settingFilesRead.insert(path).second) return;
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t start = skipBlanks(line, 0);
            if (start >= line.size() || line[start] == '#') continue;
            if (line.compare(start, 8, "include ") == 0) {
                const std::vector<std::string> included = bracedWords(line);
                if (!included.empty()) readSettingFile(included[0]);
                continue;
            }
            const std::size_t equals = line.find('=');
            if (equals == std::string::npos) continue;
            std::string key = line.substr(start, equals - start);
            key.erase(key.find_last_not_of(" \t") + 1);
            settingFiles[key].push_back(path);
        }
    }

    bool exists(const NameReference& reference) const {
        const std::string& kind = reference.kind;
        if (kind == "setting") return settingFiles.count(reference.name) > 0;
        if (kind == "type") return profile->findType(reference.name) != nullptr;
        if (kind == "file") return fs::is_regular_file(reference.name);
        if (kind == "spriteFolder") {
            Container::Vector<std::shared_ptr<const Resource::AbstractResource>> children;
            return resources->getResourceMap(Resource::spriteType)->getChildResourceValues(reference.name, children);
        }
        if (kind == "anyResource") {
            for (int type = 0; type < Resource::resourceTypeCount; ++type)
                if (resources->getResource(type, reference.name)) return true;
            return fs::is_regular_file(reference.name);
        }
        for (int type = 0; type < Resource::resourceTypeCount; ++type)
            if (Resource::resourceTypeKey(type) == kind) return resources->getResource(type, reference.name) != nullptr;
        return false;
    }

    void expectAllExist(const std::vector<NameReference>& references) const {
        for (const NameReference& reference : references) {
            EXPECT_TRUE(exists(reference)) << "missing " << reference.kind << " \"" << reference.name
                                           << "\", asked for by " << reference.reader;
        }
    }

    std::unique_ptr<Map::MapProfile> profile;
    std::map<std::string, std::vector<std::string>> settingFiles;
    std::set<std::string> settingFilesRead;
};

TEST_F(DataCoverageTest, EveryNameTheCodeAsksForIsInData) {
    std::set<std::string> namespaces;
    for (const auto& entry : settingFiles) namespaces.insert(entry.first.substr(0, entry.first.find('.')));
    std::vector<NameReference> references;
    const fs::path sourceTree = fs::path(PROJECT_DATA_DIR).parent_path() / "src";
    const std::vector<fs::path> sources = filesUnder(sourceTree, {".cpp", ".h"});
    ASSERT_FALSE(sources.empty()) << sourceTree;
    for (const fs::path& source : sources) {
        const std::string text = readWholeFile(source);
        const std::string reader = fs::relative(source, sourceTree.parent_path()).string();
        collectCallReferences(text, reader, references);
        collectSettingLiterals(text, reader, namespaces, references);
    }
    EXPECT_GT(references.size(), 100u) << "the scan of the sources found almost nothing";

    // The names the code builds at run time, listed by hand: kind, name, reader.
    std::ifstream table(PROJECT_FIXTURE_DIR "/coverage/runtimeNames.txt");
    ASSERT_TRUE(table) << "the table of names built at run time is missing";
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream words(line);
        NameReference reference;
        if (line.empty() || line[0] == '#' || !(words >> reference.kind >> reference.name >> reference.reader)) continue;
        references.push_back(reference);
    }
    expectAllExist(references);
}

TEST_F(DataCoverageTest, EveryNameDataRefersToIsInData) {
    std::vector<NameReference> references;
    for (const fs::path& file : filesUnder("map", {".mpf"})) {
        const std::string text = readWholeFile(file);
        for (const std::string& sprite : valuesAfter(text, "spriteName:"))
            if (!sprite.empty()) references.push_back({"sprite", sprite, file.string()});
        for (const std::string& parent : valuesAfter(text, "parent:")) references.push_back({"type", parent, file.string()});
    }
    std::vector<fs::path> levels = filesUnder("level", {".fhm"});
    for (const fs::path& file : filesUnder("map", {".fhm"})) levels.push_back(file);
    for (const fs::path& file : levels) {
        const std::string text = readWholeFile(file);
        for (const std::string& type : valuesAfter(text, "\ntype:")) references.push_back({"type", type, file.string()});
        for (const std::string& music : valuesAfter(text, "mapProperty: {BGMusic}"))
            if (!music.empty()) references.push_back({"sound", music, file.string()});
    }
    // The files the sprite and sound lists load, and every resource or file a
    // path array or path map names (their plain words are names of parts,
    // numbers or captions; names with a folder are resources or files).
    const std::string spriteList = settings->get("resourceFile.sprite").getString();
    for (const std::string& word : bracedWords(readWholeFile(spriteList)))
        if (word.size() > 4 && word.compare(word.size() - 4, 4, ".png") == 0) references.push_back({"file", word, spriteList});
    const std::string soundList = settings->get("resourceFile.sound").getString();
    for (const std::string& file : valuesAfter(readWholeFile(soundList), "file:"))
        references.push_back({"file", (fs::path(soundList).parent_path() / file).string(), soundList});
    for (const char* key : {"resourceFile.pathArray", "resourceFile.pathMap"}) {
        const std::string list = settings->get(key).getString();
        std::istringstream lines(readWholeFile(list));
        std::string line;
        while (std::getline(lines, line)) {
            std::vector<std::string> words = bracedWords(line);
            if (words.empty() || words[0].rfind("setting/", 0) == 0) continue;  // those hold setting keys
            for (std::size_t i = 1; i < words.size(); ++i)
                if (words[i].find('/') != std::string::npos && words[i].find(' ') == std::string::npos)
                    references.push_back({"anyResource", words[i], list + " (" + words[0] + ")"});
        }
    }
    expectAllExist(references);
}

TEST_F(DataCoverageTest, NoNameIsDefinedTwice) {
    for (const auto& entry : settingFiles) {
        EXPECT_EQ(1u, entry.second.size()) << "setting \"" << entry.first << "\" is set " << entry.second.size()
                                           << " times, in " << entry.second.front() << " and " << entry.second.back();
    }
    for (int type = 0; type < Resource::resourceTypeCount; ++type) {
        const std::string key = Resource::resourceTypeKey(type);
        const std::string list = settings->get("resourceFile." + key).getString();
        Resource::ResourceParserFactory parser = Resource::findResourceParser(type);
        if (list.empty() || !parser) continue;
        std::ifstream in(list);
        EXPECT_TRUE(in) << "resourceFile." << key << " names " << list << ", which does not open";
        Resource::ParsedResourceList parsed;
        const std::string folder = fs::path(list).parent_path().string();
        if (Resource::resourceTypeHasRoot(type)) {
            Resource::parseRootedResourceList(in, folder, settings->get("directoryRoot." + key).getString(),
                                              Resource::resourceTypeSecondExtension(type), parser, parsed);
        } else {
            Resource::parseResourceList(in, folder, parser, parsed);
        }
        std::set<std::string> seen;
        for (uint32_t i = 0; i < parsed.size(); ++i) {
            const std::string& name = parsed.get(i)->getName();
            EXPECT_TRUE(seen.insert(name).second) << key << " \"" << name << "\" is defined twice in " << list;
        }
    }
}

// The story places every placeable type of the profile. A type counts as
// placed when a story level places it, a type deriving from it (a category
// is taught through its members) or a spawn pipe that makes it. A type no
// story level places yet must be in the list of unplaced types, and a listed
// type must not be placed, so the list only shrinks as levels are added.
TEST_F(DataCoverageTest, TheStoryPlacesEveryType) {
    auto sharedProfile = std::make_shared<Map::MapProfile>(settings->get("map.mapProfileFile").getString());
    std::map<std::string, std::string> placedBy;  // type name -> first level that places it
    auto floors = std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
        resources->getResource(Resource::pathArrayType, "level/storyFloorPaths"));
    ASSERT_TRUE(floors) << "no story floors";
    for (std::uint32_t i = 0; i < floors->size(); ++i) {
        auto floor = std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
            resources->getResource(Resource::pathArrayType, floors->get(i)));
        ASSERT_TRUE(floor) << "story floor " << floors->get(i) << " is no path array";
        for (std::uint32_t j = 0; j < floor->size(); ++j) {
            const std::string level = floor->get(j);
            std::ifstream in(level);
            ASSERT_TRUE(in) << "story level " << level << " of " << floors->get(i) << " does not open";
            Map::MapData data(sharedProfile);
            data.read(in, "");
            Iterator::Iterator<std::shared_ptr<Map::MapObject>> objects = data.getObjects();
            while (objects.hasNext()) {
                std::shared_ptr<Map::ObjectType> placed = objects.next()->getObjectType();
                // A spawn pipe places the bombs it makes: a level that needs a
                // bomb places a pipe, so a bomb used up is replaced.
                std::shared_ptr<Map::ObjectType> made;
                for (std::shared_ptr<Map::ObjectType> type = placed; type; type = type->getParent()) {
                    placedBy.emplace(type->getName(), level);
                    if (type->getName() == "SpawnPipe")
                        made = sharedProfile->findType(placed->getName() == "ImpactBombSpawnPipe" ? "ImpactBomb"
                                                                                                 : "FuseBomb");
                }
                for (std::shared_ptr<Map::ObjectType> type = made; type; type = type->getParent())
                    placedBy.emplace(type->getName(), level);
            }
        }
    }
    ASSERT_FALSE(placedBy.empty()) << "the story levels place nothing";

    std::set<std::string> listed;
    std::ifstream table(PROJECT_FIXTURE_DIR "/coverage/storyUnusedTypes.txt");
    ASSERT_TRUE(table) << "the list of types no story level places is missing";
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream words(line);
        std::string name;
        if (!line.empty() && line[0] != '#' && words >> name) listed.insert(name);
    }

    // Every type of the profile, each with its subtypes.
    std::vector<std::shared_ptr<Map::ObjectType>> types;
    for (std::uint32_t i = 0; i < sharedProfile->getRootTypeCount(); ++i) types.push_back(sharedProfile->getRootType(i));
    for (std::size_t i = 0; i < types.size(); ++i) {
        for (std::uint32_t c = 0; c < types[i]->getChildCount(); ++c)
            if (std::shared_ptr<Map::ObjectType> child = types[i]->getChild(c)) types.push_back(child);
    }
    for (const std::shared_ptr<Map::ObjectType>& type : types) {
        const std::string& name = type->getName();
        const auto placed = placedBy.find(name);
        if (listed.count(name)) {
            EXPECT_TRUE(placed == placedBy.end())
                << "type \"" << name << "\" is placed by " << placed->second
                << ": remove it from the list of types no story level places";
        } else if (type->isPlaceable()) {
            EXPECT_TRUE(placed != placedBy.end()) << "type \"" << name << "\" of the map profile is placed by no story level";
        }
    }
    for (const std::string& name : listed)
        EXPECT_TRUE(sharedProfile->findType(name)) << "the list of types no story level places names \"" << name
                                             << "\", which is no type of the map profile";
}

}  // namespace
