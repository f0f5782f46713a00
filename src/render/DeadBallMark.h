// The warning mark over a ball that can no longer reach a hole: a red cross with a dark edge, drawn from
// the tile size alone so it shows on every skin and at every tile size.
#pragma once

#include "core/Game.h"
#include "ui/Image.h"

namespace bp::render {

// Draws the mark over the cell's tile (drawn first by the caller); only the cell's rectangle changes.
void DrawDeadBallMark(ui::Image& boardPicture, const core::BoardPlacement& placement, kernel::CellPos cell);

// The mark's colours, for tests that look for it on screen.
inline constexpr ui::Color kDeadMarkColour{224, 32, 32};
inline constexpr ui::Color kDeadMarkEdge{24, 0, 0};

}  // namespace bp::render
