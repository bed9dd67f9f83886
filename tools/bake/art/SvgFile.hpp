#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <libxml/tree.h>

#include "bake/Files.hpp"

namespace driftshot::bake {

/// An element of an `SvgFile`, which must outlive it.
class SvgElement {
 public:
  explicit SvgElement(xmlNode* node) : m_Node(node) {}

  bool Is(std::string_view name) const;
  std::optional<std::string> Attribute(const char* name) const;
  std::vector<SvgElement> Children() const;

  /// This element and all below it, in document order.
  std::vector<SvgElement> Subtree() const;

  std::string Markup() const;
  std::string InnerMarkup() const;

  /// Its namespaces and attributes as markup, less those that place and size it.
  std::string StyleAttributes() const;

  /// The ids that its attributes point at, through `href="#id"` or `url(#id)`.
  std::vector<std::string> References() const;

 private:
  xmlNode* m_Node;
};

/// A parsed SVG source. Its style sheets are lifted out of the tree, so that they can be put in order of precedence.
class SvgFile {
 public:
  /// Throws `SourceError`, with the line, if the file is not well-formed.
  explicit SvgFile(const Path& file);

  SvgElement Root() const { return SvgElement(xmlDocGetRootElement(m_Document.get())); }
  const std::string& Styles() const { return m_Styles; }
  const std::set<std::string>& Ids() const { return m_Ids; }

 private:
  void LiftStyles(xmlNode* parent);

  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> m_Document{nullptr, xmlFreeDoc};
  std::string m_Styles;
  std::set<std::string> m_Ids;
};

}  // namespace driftshot::bake
