#pragma once
// The appenders: each writes one entity at slot EntityCount with state "on". None advances
// EntityCount, logs in the journal or marks the layer used: the creating command does that.
#include <cstdint>

#include "core/vary.h"

namespace vantrel {

// Before a command appends `needed` entities one after the other: true, after showing
// "Operation is too big for memory!", when the table has not that many free slots. The
// appenders themselves store nothing once EntityCount has passed the table's last slot.
bool RefuseWhenTableFull(Vary& v, int needed = 1);

void AppendLine(Vary& v, float x1, float y1, float x2, float y2, std::int16_t layer, Colour colour,
                std::int16_t style);
void AppendWorkLine(Vary& v);
void AppendCircle(Vary& v);
void AppendArc(Vary& v);
void AppendEllipse(Vary& v);
void AppendPoint(Vary& v);
void AppendText(Vary& v);
void AppendOrthoDim(Vary& v);
void AppendRadialDim(Vary& v);
void AppendLeader(Vary& v);
void AppendAngularDim(Vary& v);

}  // namespace vantrel
