/*
 * Wraps a picture's own pixel memory as a Cairo surface with a context on it, so that drawing
 * through the context changes the picture with no copy between.
 */
#pragma once

#include <memory>

#include <cairo.h>

#include "bake/art/Picture.hpp"

namespace driftshot::bake {

/// Lets Cairo draw straight into a picture, which must outlive it.
class Canvas {
 public:
  explicit Canvas(Picture& picture)
      : m_Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()),
                                                      CAIRO_FORMAT_ARGB32, picture.size.x, picture.size.y,
                                                      picture.size.x * static_cast<int>(sizeof(uint32_t))),
                  cairo_surface_destroy),
        m_Context(cairo_create(m_Surface.get()), cairo_destroy) {}

  cairo_surface_t* Surface() const { return m_Surface.get(); }
  cairo_t* Context() const { return m_Context.get(); }

 private:
  // Declared before the context, since the context is created from it and members are built in
  // this order.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_Surface;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_Context;
};

}  // namespace driftshot::bake
