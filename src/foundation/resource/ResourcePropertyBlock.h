#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>

namespace Project {
namespace Resource {

// The block in which a resource keeps its named settings: one property table,
//   < name value name value ... >
// with names ending in ':' ("file:", "streamingOnly:"), optional settings
// written only when they differ from their default.
//
// The table and its typed values belong to the property code, a layer above
// this one, so a resource here never names them: it asks for a block, adds
// its settings and writes it, or adds its current values, reads the block and
// takes the values back (a setting the text leaves out keeps its value). The
// property code installs the factory once at start-up; while none is
// installed no block can be made and such resources can be neither read nor
// written.
class ResourcePropertyBlock {
public:
    typedef std::unique_ptr<ResourcePropertyBlock> (*Factory)();

    // A null factory uninstalls.
    static void setFactory(Factory factory);
    // A new, empty block; null while no factory is installed.
    static std::unique_ptr<ResourcePropertyBlock> create();

    virtual ~ResourcePropertyBlock();

    // Each adds a setting under name, replacing one of that name.
    virtual void addBool(const std::string& name, bool value) = 0;
    // A file name: written relative to the directory given to write, read
    // joined to the one given to read.
    virtual void addFilename(const std::string& name, const std::string& value) = 0;

    // The value of the setting of that name and kind; fallback when the block
    // holds none.
    virtual bool getBool(const std::string& name, bool fallback) const = 0;
    virtual std::string getFilename(const std::string& name, const std::string& fallback) const = 0;

    virtual std::ostream& write(std::ostream& out, const std::string& baseDirectory) const = 0;
    // Malformed text leaves the stream failed.
    virtual std::istream& read(std::istream& in, const std::string& baseDirectory) = 0;
};

}  // namespace Resource
}  // namespace Project
