/*
 * Reads an SVG chart back with libxml2 into a flat list of the root's element children and checks
 * the layout for readability. ReadSvg takes the root's width and, for each child element, its
 * name, class, full text content, text-anchor, x and width. A missing attribute reads as an empty
 * string or 0. OfKind filters that list by class, and ExpectReadable pairs labels with bars by
 * their order in the document.
 */
#include "SvgPicture.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

#include "platform/util/SysUtils.h"

namespace {

// xmlGetProp returns a string the caller must free, so the unique_ptr frees it. An absent
// attribute gives "".
std::string attribute(xmlNode* node, const char* name) {
    std::unique_ptr<xmlChar, decltype(xmlFree)> value(xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)), xmlFree);
    return value ? reinterpret_cast<const char*>(value.get()) : "";
}

// An absent or empty attribute gives 0; any other text goes to std::stod, which throws on a
// non-number.
double number(xmlNode* node, const char* name) {
    const std::string value = attribute(node, name);
    return value.empty() ? 0 : std::stod(value);
}

}  // namespace

std::vector<SvgElement> SvgPicture::OfKind(const std::string& kind) const {
    std::vector<SvgElement> chosen;
    for (const SvgElement& element : elements)
        if (element.kind == kind) chosen.push_back(element);
    return chosen;
}

SvgPicture ReadSvg(const std::string& svg) {
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "grafico.svg", "UTF-8", XML_PARSE_NONET), xmlFreeDoc);
    EXPECT_NE(document, nullptr) << svg;
    SvgPicture picture;
    // A document that fails to parse has already failed the test, and the caller gets a picture
    // with no elements.
    if (!document) return picture;
    xmlNode* root = xmlDocGetRootElement(document.get());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(root->name)), "svg");
    picture.width = number(root, "width");
    // Only the root's direct children are visited, but xmlNodeGetContent includes the text of
    // their descendants.
    for (xmlNode* node = root->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        std::unique_ptr<xmlChar, decltype(xmlFree)> text(xmlNodeGetContent(node), xmlFree);
        picture.elements.push_back({reinterpret_cast<const char*>(node->name), attribute(node, "class"),
                                    text ? reinterpret_cast<const char*>(text.get()) : "", attribute(node, "text-anchor"),
                                    number(node, "x"), number(node, "width")});
    }
    return picture;
}

void ExpectReadable(const SvgPicture& picture) {
    constexpr double em = 14;
    const std::vector<SvgElement> labels = picture.OfKind("rotulo");
    const std::vector<SvgElement> bars = picture.OfKind("barra");
    ASSERT_EQ(labels.size(), bars.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i].text);
        EXPECT_EQ(labels[i].anchor, "end");
        // For example, a label at x 100 passes only if its bar starts at 106 or later. With 5
        // characters it needs 100 - 5*14 = 30 >= 0.
        EXPECT_LE(labels[i].x, bars[i].x - 6);
        EXPECT_GE(labels[i].x - static_cast<double>(Utf8Length(labels[i].text)) * em, 0);
    }
    // For example, a line at x 10 with 20 characters needs a picture width of at least 10 + 280 =
    // 290.
    for (const char* kind : {"texto", "titulo", "legenda"})
        for (const SvgElement& line : picture.OfKind(kind))
            EXPECT_LE(line.x + static_cast<double>(Utf8Length(line.text)) * em, picture.width) << line.text;
}
