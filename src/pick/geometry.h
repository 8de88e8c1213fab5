#pragma once
// The plane geometry picking and the snaps share lives with the point type in core.
#include "core/geometry.h"
