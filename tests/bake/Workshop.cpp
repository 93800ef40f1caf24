/*
 * Gives a test a temporary content folder, bakes or renders from it, and reads the results back.
 * Tests write sources first; render then works on them directly, while asset, picture and plist
 * read the output folder and so need a bake before them.
 */
#include "tests/bake/Workshop.h"

#include <plist/plist.h>

#include "tools/bake/Content.h"
#include "tools/bake/picture/Codec.h"
#include "tools/bake/picture/Recipe.h"

namespace bake {

namespace {

// mkdtemp overwrites the six X in place, so it needs a string that it may change.
std::string temporaryFolder() {
    std::string path = testing::TempDir() + "mossbell-bake-XXXXXX";
    return mkdtemp(path.data());
}

// In a dict the keys and values are siblings, so a key takes the node after it and the values are
// passed over when the loop reaches them. A type not named here comes out as an empty array.
Json jsonOf(pugi::xml_node node) {
    const std::string_view type = node.name();
    if (type == "string") return node.text().get();
    if (type == "true" || type == "false") return type == "true";
    if (type == "integer" || type == "real") return Json::parse(node.text().get());
    Json json = type == "dict" ? Json::object() : Json::array();
    for (const pugi::xml_node child : node.children()) {
        if (type == "array") json.push_back(jsonOf(child));
        if (child.name() == std::string_view("key")) json[child.text().get()] = jsonOf(child.next_sibling());
    }
    return json;
}

}  // namespace

// The folder is declared before the options, whose default paths are built from it, and so it is
// ready when they are.
Workshop::Workshop() : folder(temporaryFolder()) {}

void Workshop::write(const std::string& source, const std::string& text) const {
    writeFile(folder + "/content/" + source, text);
}

// The root's stroke of 4 applies to elements that set none, which is why plain blocks of colour in
// the tests say stroke="none".
void Workshop::draw(const std::string& name, const std::string& elements) const {
    write("art/" + name + ".svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" fill="none" stroke="#4a2a1c" stroke-width="4">)" +
              elements + "</svg>");
}

Report Workshop::bake(const std::function<void(Plan&)>& more) const {
    // A second call starts with a new plan but the same output and cache folders, so it meets what
    // the first one left there.
    Plan plan(folder + "/content");
    planPlainSources(plan);
    plan.from("more", [&] { more(plan); });
    return bakePlan(plan, options);
}

Image Workshop::render(const std::string& recipe) const {
    Cache none("");
    return flatten(parseJson(recipe), {Art(folder + "/content/art"), {}, none}).render();
}

Bytes Workshop::asset(const std::string& path) const {
    return readFile(options.outputFolder + "/assets/" + path).value();
}

Image Workshop::picture(const std::string& path) const { return decodePng(asset(path)); }

Json Workshop::plist(const std::string& path) const {
    const Bytes bytes = asset(path);
    plist_t root = nullptr;
    plist_from_bin(bytes.data(), bytes.size(), &root);
    char* xml = nullptr;
    uint32_t size = 0;
    plist_to_xml(root, &xml, &size);
    pugi::xml_document document;
    // load_buffer copies the text, so it can be freed before the document is read.
    document.load_buffer(xml, size);
    plist_to_xml_free(xml);
    plist_free(root);
    return jsonOf(document.child("plist").first_child());
}

}  // namespace bake
