/*
 * Draws SVG text by parsing it twice: libxml2 builds a tree that is checked and searched for
 * groups, and librsvg reads the same text to render it. drawSvg checks the whole tree before it
 * makes a Document, so a refused file is never rendered. Document draws either the whole picture
 * or one group by its id, and both ways end in draw, which paints a canvas and trims it. Every
 * problem is thrown to the caller.
 */
#include "tools/baker/svg.hpp"

#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "platform/owned.hpp"
#include "tools/baker/fonts.hpp"

namespace rumika::baker {
namespace {

/// How far a blur may spread beyond a group's shapes.
constexpr double blurMargin = 48;

// Owns `text` and frees it with libxml2's own function. Null gives an empty string, so a missing
// attribute and an empty one look the same to the callers.
std::string takeText(xmlChar* text) {
  std::string copy = text ? reinterpret_cast<const char*>(text) : "";
  xmlFree(text);
  return copy;
}

std::string attribute(xmlNode* element, const char* name) {
  return takeText(xmlGetProp(element, reinterpret_cast<const xmlChar*>(name)));
}

/// An attribute that holds numbers, ready for scanning.
std::string numbers(xmlNode* element, const char* name) {
  std::string text = attribute(element, name);
  // The scans below expect white space between numbers, so "0,0,960,640" must read as "0 0 960
  // 640".
  std::replace(text.begin(), text.end(), ',', ' ');
  return text;
}

bool is(const xmlNode* element, std::string_view name) {
  return reinterpret_cast<const char*>(element->name) == name;
}

void checkStyle(std::string_view css) {
  // Each turn cuts the text off after the colon that follows the match, so the search moves on
  // through the rest. Without a colon everything is cut off and the loop ends.
  for (std::size_t at = css.find("font-family"); at != std::string_view::npos; at = css.find("font-family")) {
    css.remove_prefix(std::min(css.find(':', at), css.size() - 1) + 1);
    requireFamilies(css.substr(0, css.find_first_of(";}")));
  }
}

/// Refuses what librsvg would silently draw wrong.
void check(xmlNode* element, std::multiset<std::string>& ids) {
  if (is(element, "feDropShadow")) {
    throw std::runtime_error("feDropShadow is not drawn: blur, offset and merge");
  }
  if (is(element, "text")) requireGlyphs(takeText(xmlNodeGetContent(element)));
  if (is(element, "style")) checkStyle(takeText(xmlNodeGetContent(element)));
  checkStyle(attribute(element, "style"));
  requireFamilies(attribute(element, "font-family"));
  // Elements without an id all add an empty one, which does no harm because drawSvg skips groups
  // with an empty id before it counts.
  ids.insert(attribute(element, "id"));
  for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
    check(child, ids);
  }
}

class Document {
 public:
  Document(const std::string& text, xmlNode* root, float pixelsPerUnit) : pixelsPerUnit_(pixelsPerUnit) {
    if (std::sscanf(numbers(root, "viewBox").c_str(), "%f %f %f %f", &view_.x, &view_.y, &view_.width,
                    &view_.height) != 4) {
      throw std::runtime_error("the svg element has no viewBox");
    }
    // As large as the viewBox, so one user unit stays one unit and draw alone sets the scale. The
    // corner of the viewBox lands on (0, 0), which draw allows for when it places the origin.
    viewport_ = {0, 0, view_.width, view_.height};
    handle_.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr));
    if (!handle_) throw std::runtime_error("librsvg cannot read it");
  }

  Drawing drawWhole(const std::string& name) const { return draw(name, nullptr, viewport_, {}); }

  Drawing drawGroup(const std::string& name, const std::string& id, Point origin) const {
    const std::string reference = "#" + id;
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(handle_.get(), reference.c_str(), &viewport_, &ink, nullptr, nullptr);
    // Ink from 100.5 to 140.5 gives an area from 52 to 188: the start is rounded down to a whole
    // unit, and the width grows by both margins.
    const RsvgRectangle area{std::floor(ink.x - blurMargin), std::floor(ink.y - blurMargin),
                             ink.width + 2 * blurMargin, ink.height + 2 * blurMargin};
    return draw(name, reference.c_str(), area, origin);
  }

 private:
  Drawing draw(const std::string& name, const char* reference, RsvgRectangle area, Point origin) const {
    const auto pixels = [&](double units) { return static_cast<int>(std::ceil(units * pixelsPerUnit_)); };
    Image canvas(pixels(area.width), pixels(area.height));
    canvas.paint([&](cairo_t* cairo) {
      cairo_scale(cairo, pixelsPerUnit_, pixelsPerUnit_);
      cairo_translate(cairo, -area.x, -area.y);
      if (!rsvg_handle_render_layer(handle_.get(), cairo, reference, &viewport_, nullptr)) {
        throw std::runtime_error("librsvg cannot draw " + name);
      }
    });
    const Point corner{static_cast<float>(area.x), static_cast<float>(area.y)};
    // The origin in canvas pixels. With a viewBox that starts at (-50, -50), two pixels per unit
    // and the whole picture drawn, (0, 0) lies at pixel (100, 100).
    Drawing drawing =
        trim(name, canvas, (origin - Point{view_.x, view_.y} - corner) * pixelsPerUnit_, pixelsPerUnit_);
    if (drawing.image.width() == 0) throw std::runtime_error("the picture " + name + " comes out empty");
    return drawing;
  }

  float pixelsPerUnit_;
  Rect view_;
  RsvgRectangle viewport_{};
  Owned<RsvgHandle, g_object_unref> handle_;
};

Point translation(xmlNode* group) {
  Point origin;
  // Reads "translate(480, 320)" once its comma is a space. A transform that starts with anything
  // else matches nothing and leaves the origin at its default.
  std::sscanf(numbers(group, "transform").c_str(), " translate ( %f %f", &origin.x, &origin.y);
  return origin;
}

}  // namespace

std::vector<Drawing> drawSvg(const std::string& name, const std::string& text, float pixelsPerUnit) {
  // Files are drawn on several threads, and a static local is initialised just once even then,
  // before any of them parses.
  [[maybe_unused]] static const bool parserReady = (xmlInitParser(), true);
  const Owned<xmlDoc, xmlFreeDoc> xml(
      xmlReadMemory(text.data(), static_cast<int>(text.size()), name.c_str(), nullptr, XML_PARSE_NONET));
  if (!xml) throw std::runtime_error("it is not well-formed XML");
  xmlNode* const root = xmlDocGetRootElement(xml.get());
  std::multiset<std::string> ids;
  check(root, ids);

  const Document document(text, root, pixelsPerUnit);
  if (attribute(root, "class") != "sheet") return {document.drawWhole(name)};

  std::vector<Drawing> drawings;
  for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
    const std::string id = attribute(child, "id");
    if (!is(child, "g") || id.empty()) continue;
    // Rendering finds a group by its id alone, so a second use anywhere in the file, even on
    // another kind of element, would make the reference ambiguous.
    if (ids.count(id) > 1) throw std::runtime_error("the id \"" + id + "\" is used twice");
    drawings.push_back(document.drawGroup(name + "/" + id, id, translation(child)));
  }
  if (drawings.empty()) throw std::runtime_error("the sheet has no group with an id");
  return drawings;
}

}  // namespace rumika::baker
