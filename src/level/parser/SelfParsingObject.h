#pragma once

namespace Project {
namespace TWMap {

struct ParseContext;

// Every level object the level loader creates reads its own parameters from
// its map object: parse runs right after creation. An object that refers to
// other objects by link asks for resolveLinks, which runs once every object
// of the level exists.
class SelfParsingObject {
public:
    virtual ~SelfParsingObject();
    // Does nothing here.
    virtual void parse(ParseContext& context);
    // False here.
    virtual bool hasLinksToResolve() const;
    // Does nothing here.
    virtual void resolveLinks(ParseContext& context);
};

}  // namespace TWMap
}  // namespace Project
