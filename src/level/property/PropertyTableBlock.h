#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "foundation/resource/ResourcePropertyBlock.h"
#include "level/property/PropertyTable.h"

namespace Project {
namespace Property {

// The property table behind the resource property block, so that resources
// of the lower layers (sound profiles, and whatever else keeps named
// settings) write and read their settings in the one table format without
// naming the property classes.
class PropertyTableBlock : public Resource::ResourcePropertyBlock {
public:
    // Makes this the block every resource uses; the game does it once at
    // start-up, before any resource list is loaded.
    static void install();
    static std::unique_ptr<Resource::ResourcePropertyBlock> create();

    PropertyTableBlock();
    ~PropertyTableBlock() override;

    void addBool(const std::string& name, bool value) override;
    void addFilename(const std::string& name, const std::string& value) override;
    bool getBool(const std::string& name, bool fallback) const override;
    std::string getFilename(const std::string& name, const std::string& fallback) const override;
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;

private:
    PropertyTable table;
};

}  // namespace Property
}  // namespace Project
