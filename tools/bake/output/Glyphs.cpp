/*
 * Finds the characters that a font needs by scanning sources for string literals. `collectGlyphs`
 * eats `text` from the front, one token at a time, and hands the strings to `charactersOf`, which
 * decodes their escapes.
 */
#include "tools/bake/output/Glyphs.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cctype>

namespace bake {

namespace {

bool isWordCharacter(unsigned char c) { return std::isalnum(c) || c == '_'; }

/// Takes everything up to and including `end` off the front of `text`, and gives what came before `end`.
std::string_view takeUntil(std::string_view& text, std::string_view end, bool escapes = false) {
    // With `escapes`, a backslash and the character after it are passed together, so an escaped
    // quote does not end a string. If `end` never comes, the rest of the text is taken.
    size_t at = 0;
    while (at < text.size() && !text.substr(at).starts_with(end)) at += escapes && text[at] == '\\' ? 2 : 1;
    const std::string_view taken = text.substr(0, at);
    text.remove_prefix(std::min(text.size(), at + end.size()));
    return taken;
}

std::u32string charactersOf(std::string_view literal) {
    std::u32string characters;
    for (auto at = literal.begin(); at != literal.end();) {
        char32_t c = utf8::next(at, literal.end());
        if (c == '\\' && at != literal.end()) {
            const char kind = *at++;
            const int digits = kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
            // Other escapes, such as \n, add nothing.
            if (digits == 0 || literal.end() - at < digits) continue;
            c = std::stoul(std::string(at, at + digits), nullptr, 16);
            at += digits;
        }
        const bool secondSurrogate = c >= 0xdc00 && c <= 0xdfff && !characters.empty();
        if (secondSurrogate) {
            characters.back() = 0x10000 + ((characters.back() - 0xd800) << 10) + (c - 0xdc00);
        } else if (c >= ' ') {
            characters += c;
        }
    }
    return characters;
}

}  // namespace

Glyphs printableAscii() {
    Glyphs glyphs;
    for (char32_t c = ' '; c <= '~'; ++c) glyphs[c] = "";
    return glyphs;
}

void collectGlyphs(Glyphs& glyphs, std::string_view text, const std::string& source) {
    bool logging = false;
    const auto add = [&](std::string_view literal) {
        for (const char32_t c : charactersOf(literal)) {
            // The character is entered even when it is only logged, but then without a source. The
            // first use outside a log statement takes the blame and keeps it.
            std::string& blamed = glyphs[c];
            if (blamed.empty() && !logging) blamed = source;
        }
    };
    const auto take = [&](std::string_view start) {
        if (!text.starts_with(start)) return false;
        text.remove_prefix(start.size());
        return true;
    };
    while (!text.empty()) {
        // The order matters: a raw string has to be tried before words, or its R would pass as a
        // word and its contents as an ordinary string.
        if (take("//")) {
            takeUntil(text, "\n");
        } else if (take("/*")) {
            takeUntil(text, "*/");
        } else if (take("R\"")) {
            // The end repeats the delimiter: R"x( is closed by )x" and not by a quote inside.
            const std::string end = ")" + std::string(takeUntil(text, "(")) + '"';
            add(takeUntil(text, end));
        } else if (take("\"")) {
            add(takeUntil(text, "\"", true));
        } else if (take("'")) {
            // Skipped whole, so that the quote in '"' does not open a string.
            takeUntil(text, "'", true);
        } else if (isWordCharacter(text[0])) {
            // The apostrophes in 1'000 are part of the number.
            const bool number = std::isdigit(text[0]);
            const auto end = std::ranges::find_if_not(
                text, [&](char c) { return isWordCharacter(c) || (number && c == '\''); });
            // A word that begins with "log" marks the strings after it as logged, up to the next
            // semicolon.
            logging = logging || text.starts_with("log");
            text.remove_prefix(end - text.begin());
        } else {
            logging = logging && text[0] != ';';
            text.remove_prefix(1);
        }
    }
}

}  // namespace bake
