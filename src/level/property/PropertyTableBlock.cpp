/*
 * Backs the resource layer's abstract property block with a property table. install registers
 * create as the block factory, and each block owns one table. The add calls put typed entries into
 * the table and the get calls look entries up by name. write and read pass straight through to the
 * table along with the base directory.
 */
#include "level/property/PropertyTableBlock.h"

#include "level/property/BoolProperty.h"
#include "level/property/FilenameProperty.h"

namespace Project {
namespace Property {

// Until this runs, blocks made through the resource factory are not of this class.
void PropertyTableBlock::install() { Resource::ResourcePropertyBlock::setFactory(&PropertyTableBlock::create); }

std::unique_ptr<Resource::ResourcePropertyBlock> PropertyTableBlock::create() {
    return std::make_unique<PropertyTableBlock>();
}

PropertyTableBlock::PropertyTableBlock() {}

PropertyTableBlock::~PropertyTableBlock() {}

void PropertyTableBlock::addBool(const std::string& name, bool value) { table.addBool(name, value); }

void PropertyTableBlock::addFilename(const std::string& name, const std::string& value) {
    table.addFilename(name, value);
}

bool PropertyTableBlock::getBool(const std::string& name, bool fallback) const {
    // A missing name and an entry of another kind both give the fallback, because the cast yields
    // null either way.
    std::shared_ptr<BoolProperty> property = std::dynamic_pointer_cast<BoolProperty>(table.find(name));
    return property ? property->getValue() : fallback;
}

std::string PropertyTableBlock::getFilename(const std::string& name, const std::string& fallback) const {
    std::shared_ptr<FilenameProperty> property = std::dynamic_pointer_cast<FilenameProperty>(table.find(name));
    // getFilename is called on the entry, so the result is what the filename property reports and
    // not its raw text.
    return property ? property->getFilename() : fallback;
}

std::ostream& PropertyTableBlock::write(std::ostream& out, const std::string& baseDirectory) const {
    return table.write(out, baseDirectory);
}

std::istream& PropertyTableBlock::read(std::istream& in, const std::string& baseDirectory) {
    return table.read(in, baseDirectory);
}

}  // namespace Property
}  // namespace Project
