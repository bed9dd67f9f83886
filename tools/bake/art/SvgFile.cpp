/*
 * Parses an SVG file with libxml2 and hands out views of its elements, which can be searched,
 * written back as markup and asked which ids they use. SvgFile owns the tree, and SvgElement holds
 * only a pointer into it. While loading, the style elements are cut out of the tree before the ids
 * are gathered, so an id on a style element is not among them. The queries walk the tree afresh
 * and return copies.
 */
#include "bake/art/SvgFile.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>
#include <libxml/parser.h>

namespace driftshot::bake {
namespace {

constexpr std::array<std::string_view, 6> kPlacingAttributes{"x",      "y",       "width",
                                                             "height", "viewBox", "preserveAspectRatio"};

// Absent text is a null pointer in libxml2 and becomes an empty view here. The view borrows the
// library's memory.
std::string_view View(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

std::string Dump(xmlNode* node) {
  const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
  xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
  // The text must be copied out, as the buffer that holds it is freed on return.
  return std::string(View(xmlBufferContent(buffer.get())));
}

std::string_view ValueOf(const xmlAttr* attribute) {
  // The value sits in a text node below the attribute. An empty value has no such node.
  return attribute->children ? View(attribute->children->content) : "";
}

}  // namespace

bool SvgElement::Is(std::string_view name) const { return View(m_Node->name) == name; }

std::optional<std::string> SvgElement::Attribute(const char* name) const {
  const xmlAttr* attribute = xmlHasProp(m_Node, reinterpret_cast<const xmlChar*>(name));
  if (!attribute) return std::nullopt;
  return std::string(ValueOf(attribute));
}

std::vector<SvgElement> SvgElement::Children() const {
  std::vector<SvgElement> children;
  for (xmlNode* child = xmlFirstElementChild(m_Node); child; child = xmlNextElementSibling(child)) {
    children.emplace_back(child);
  }
  return children;
}

std::vector<SvgElement> SvgElement::Subtree() const {
  std::vector<SvgElement> elements{*this};
  for (const SvgElement& child : Children()) std::ranges::copy(child.Subtree(), std::back_inserter(elements));
  return elements;
}

std::string SvgElement::Markup() const { return Dump(m_Node); }

std::string SvgElement::InnerMarkup() const {
  std::string markup;
  // Only child elements are joined, so text that lies directly in this element is left out.
  for (const SvgElement& child : Children()) markup += child.Markup();
  return markup;
}

std::string SvgElement::StyleAttributes() const {
  std::string markup;
  for (const xmlNs* space = m_Node->nsDef; space; space = space->next) {
    // Every sprite's document declares the default namespace and xlink for itself.
    if (space->prefix && View(space->prefix) != "xlink") {
      markup += fmt::format(R"( xmlns:{}="{}")", View(space->prefix), View(space->href));
    }
  }
  for (xmlAttr* attribute = m_Node->properties; attribute; attribute = attribute->next) {
    if (std::ranges::count(kPlacingAttributes, View(attribute->name)) == 0) {
      // An attribute begins with the same fields as a node, so it can be dumped as one. The dump
      // starts with a space, which keeps the attributes apart.
      markup += Dump(reinterpret_cast<xmlNode*>(attribute));
    }
  }
  return markup;
}

std::vector<std::string> SvgElement::References() const {
  constexpr std::string_view kUrl = "url(#";
  std::vector<std::string> ids;
  for (const xmlAttr* attribute = m_Node->properties; attribute; attribute = attribute->next) {
    std::string_view value = ValueOf(attribute);
    // The name is compared without its prefix, so xlink:href counts as well.
    if (View(attribute->name) == "href" && value.starts_with('#')) ids.emplace_back(value.substr(1));
    // Each round cuts the value just past a match: "url(#a) url(#b)" yields a, then b.
    for (size_t start = value.find(kUrl); start != value.npos; start = value.find(kUrl)) {
      value.remove_prefix(start + kUrl.size());
      ids.emplace_back(value.substr(0, value.find(')')));
    }
  }
  return ids;
}

SvgFile::SvgFile(const Path& file) {
  const std::string contents = ReadFile(file);
  m_Document.reset(xmlReadMemory(contents.data(), static_cast<int>(contents.size()), nullptr, nullptr,
                                 XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!m_Document) {
    const xmlError* error = xmlGetLastError();
    if (!error) throw SourceError(file, "is empty");
    const std::string_view message = error->message;
    // Messages from libxml2 end in a line break, so only the first line is kept.
    throw SourceError(file, fmt::format("line {}: {}", error->line, message.substr(0, message.find('\n'))));
  }
  if (!Root().Is("svg")) throw SourceError(file, "is not an SVG picture");

  LiftStyles(xmlDocGetRootElement(m_Document.get()));
  for (const SvgElement& element : Root().Subtree()) {
    if (const auto id = element.Attribute("id")) m_Ids.insert(*id);
  }
}

void SvgFile::LiftStyles(xmlNode* parent) {
  for (xmlNode* next = xmlFirstElementChild(parent); next;) {
    // The next sibling is fetched first, because the child may be freed below.
    xmlNode* child = std::exchange(next, xmlNextElementSibling(next));
    if (SvgElement(child).Is("style")) {
      m_Styles += Dump(child);
      // Freeing a node does not detach it, so without this the tree would keep a dangling pointer.
      xmlUnlinkNode(child);
      xmlFreeNode(child);
    } else {
      LiftStyles(child);
    }
  }
}

}  // namespace driftshot::bake
