#pragma once

#include "Classes/common/Traced.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"

namespace common {

/// Lets the layout loader make a T as the root of a layout. Layouts know it as T's name plus "Reader".
template <class T>
class LayoutReader final : public engine::NodeReader {
public:
    static LayoutReader* getInstance() {
        if (!instance_) instance_ = std::make_unique<LayoutReader>();
        return instance_.get();
    }

    static void purge() {
        engine::log("%s::purge", name().c_str());
        instance_.reset();
    }

    /// Loads a layout whose root is a T: "res/" plus T's name, unless another file is given.
    static engine::RefPtr<T> load(const std::string& file = "res/" + nameOf(typeid(T)) + ".csb") {
        engine::registerReader(name(), getInstance);
        engine::RefPtr<T> root(dynamic_cast<T*>(engine::loadLayout(file).get()));
        if (!root) throw engine::DataError(file + ": its root is not a " + nameOf(typeid(T)));
        return root;
    }

    engine::RefPtr<engine::Node> createNodeWithFlatBuffers(const engine::schema::Node& table) override {
        engine::log("%s::createNodeWithFlatBuffers", name().c_str());
        const engine::RefPtr<T> node = T::create();
        if (node) applyProperties(*node, table);
        return node;
    }

private:
    static std::string name() { return nameOf(typeid(T)) + "Reader"; }

    static inline std::unique_ptr<LayoutReader> instance_;
};

/// Makes a T from its layout, not yet shown. Any arguments go to T's `setArguments`.
template <class T>
struct LayoutCreator {
    template <class... Args>
    static engine::RefPtr<T> createLayer(Args&&... args) {
        engine::log("%sCreator::createLayer", nameOf(typeid(T)).c_str());
        auto layer = LayoutReader<T>::load();
        if constexpr (sizeof...(Args) > 0) layer->setArguments(std::forward<Args>(args)...);
        return layer;
    }
};

}  // namespace common
