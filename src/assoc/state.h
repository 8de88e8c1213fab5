#pragma once
// Shared state owned by the associates module.

namespace vantrel {

struct AssocState {
    // The X and Y scale applied when an associate is placed or previewed: 1 at start, not
    // kept between runs.
    float AssocScaleX = 1.0f, AssocScaleY = 1.0f;
};

}  // namespace vantrel
