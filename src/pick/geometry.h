#pragma once
// The plane geometry picking and the snaps share lives with the point type in core.
#include "core/geometry.h"
#include "core/vary.h"

namespace vantrel::geom {

// The points of a stored entity, from its columns.
inline Pt P1(const Vary& v, int i) { return {v.ent.EntX1[i], v.ent.EntY1[i]}; }
inline Pt P2(const Vary& v, int i) { return {v.ent.EntX2[i], v.ent.EntY2[i]}; }
inline Pt P3(const Vary& v, int i) { return {v.ent.EntX3[i], v.ent.EntY3[i]}; }
inline Pt P4(const Vary& v, int i) { return {v.ent.EntX4[i], v.ent.EntY4[i]}; }
inline Pt P5(const Vary& v, int i) { return {v.ent.EntX5[i], v.ent.EntY5[i]}; }

}  // namespace vantrel::geom
