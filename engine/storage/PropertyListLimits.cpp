/*
 * Measures the nesting and the number of objects of a property list from its raw bytes, before a
 * tree is built. XML is scanned tag by tag with a depth counter. A binary list is walked from its
 * root object through the references, where the first violation clears a flag that makes further
 * reads yield 0 and ends the recursion.
 */
#include "engine/storage/PropertyListLimits.h"

#include <cstdint>

namespace engine {
namespace {

constexpr int kMaxDepth = 64;
constexpr int kMaxObjects = 1'000'000;

/// The tag, comment or declaration with which `text` begins, without its closing characters.
std::string_view firstMarkup(std::string_view text) {
    constexpr std::string_view kVerbatim[][2] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}};
    for (const auto& [opener, closer] : kVerbatim) {
        // The search starts behind the opener, so that "<!-->" does not count as closed by its own
        // dashes. A "<dict>" inside a comment is skipped with it.
        if (text.starts_with(opener)) return text.substr(0, text.find(closer, opener.size()));
    }
    bool quoted = false;
    std::size_t length = 0;
    // A '>' between double quotes does not end the tag.
    for (; length < text.size() && (quoted || text[length] != '>'); ++length) quoted ^= text[length] == '"';
    return text.substr(0, length);
}

/// Also refuses a file that ends inside a container, which libplist would return half read.
bool isShallowXml(std::string_view text) {
    int depth = 0;
    for (auto start = text.find('<'); start != text.npos; start = text.find('<')) {
        text.remove_prefix(start);
        const std::string_view tag = firstMarkup(text);
        // An empty container such as "<dict/>" arrives here as "<dict/" and adds no level.
        // "<array><dict/></array>" runs through 1, 1, 0 and passes, while "<array><dict>" ends at
        // 2 and is refused.
        if (tag.starts_with("<dict") || tag.starts_with("<array")) depth += !tag.ends_with('/');
        if (tag.starts_with("</dict") || tag.starts_with("</array")) --depth;
        if (depth < 0 || depth > kMaxDepth) return false;
        text.remove_prefix(tag.size());
    }
    return depth == 0;
}

/// Follows the references of a binary property list without building anything.
class BinaryWalk {
public:
    explicit BinaryWalk(std::string_view bytes) : bytes_(bytes) {}

    bool fits() {
        constexpr std::size_t kTrailerSize = 32;
        if (bytes_.size() < kTrailerSize) return false;
        const std::uint64_t trailer = bytes_.size() - kTrailerSize;
        // The trailer gives the width of an offset and of a reference, then the root's number and
        // the place of the offset table.
        offsetSize_ = number(trailer + 6, 1);
        referenceSize_ = number(trailer + 7, 1);
        offsetTable_ = number(trailer + 24, 8);
        visit(number(trailer + 16, 8), 0);
        return fits_;
    }

private:
    std::uint64_t number(std::uint64_t position, std::uint64_t size) {
        // Compares with what is left after position, since position + size could wrap around.
        if (position > bytes_.size() || size > bytes_.size() - position || size > 8) fits_ = false;
        if (!fits_) return 0;
        std::uint64_t value = 0;
        // Numbers are big-endian: the bytes 01 02 give 258.
        for (const unsigned char byte : bytes_.substr(position, size)) value = value << 8 | byte;
        return value;
    }

    void visit(std::uint64_t object, int depth) {
        constexpr std::uint64_t kArray = 0xA, kSet = 0xC, kDictionary = 0xD, kCountFollows = 0xF;
        // Counts an object again at each reference to it. A cycle ends here too, by exceeding the
        // depth.
        if (depth > kMaxDepth || ++objects_ > kMaxObjects) fits_ = false;
        std::uint64_t position = number(offsetTable_ + object * offsetSize_, offsetSize_);
        const std::uint64_t marker = number(position++, 1);
        const std::uint64_t kind = marker >> 4;
        if (kind != kArray && kind != kSet && kind != kDictionary) return;

        std::uint64_t count = marker & 0xF;
        if (count == kCountFollows) {
            // The count follows as an integer whose marker holds the power of two of its size: AF
            // 11 01 2C is an array of 300 items, its count held in 2 bytes.
            const std::uint64_t size = 1u << (number(position++, 1) & 0xF);
            count = number(position, size);
            position += size;
        }
        if (count > kMaxObjects) fits_ = false;
        // A dictionary has one reference for each key and one for each value, so D3 leads to 6.
        if (kind == kDictionary) count *= 2;
        for (std::uint64_t i = 0; i < count && fits_; ++i) {
            visit(number(position + i * referenceSize_, referenceSize_), depth + 1);
        }
    }

    std::string_view bytes_;
    std::uint64_t offsetSize_ = 0;
    std::uint64_t referenceSize_ = 0;
    std::uint64_t offsetTable_ = 0;
    int objects_ = 0;
    bool fits_ = true;
};

}  // namespace

bool isWithinPropertyListLimits(std::string_view bytes) {
    if (bytes.size() > UINT32_MAX) return false;
    return bytes.starts_with("bplist00") ? BinaryWalk(bytes).fits() : isShallowXml(bytes);
}

}  // namespace engine
