#pragma once

#include "engine/scene/Node.h"

namespace engine {

namespace schema {
struct Node;
}

/// Makes the root of a layout as a class of the game's own.
class NodeReader {
public:
    virtual ~NodeReader() = default;
    virtual RefPtr<Node> createNodeWithFlatBuffers(const schema::Node& table) = 0;

protected:
    /// Gives a node the name, place and look that the layout has for it.
    static void applyProperties(Node& node, const schema::Node& table);
};

/// Registers the reader that layouts know by that name. Doing it again is harmless.
void registerReader(const std::string& name, std::function<NodeReader*()> getReader);

/// Builds the nodes of a ".csb" file, after adding its sheets to the frame cache. A DataError when the file
/// is missing or damaged, or names a reader that is not registered.
RefPtr<Node> loadLayout(const std::string& file);
/// Starts decoding the pictures of a layout and of its sheets on the workers (`Texture::decodeAhead`),
/// without making its nodes or adding its frames.
void decodeLayoutAhead(const std::string& file);

}  // namespace engine
