// The rules kernel's board vocabulary, spoken unqualified throughout the game's rules.
#pragma once

#include "kernel/Board.h"
#include "kernel/Direction.h"
#include "kernel/MoveRules.h"

namespace bp::core {

using kernel::Board;
using kernel::Cell;
using kernel::CellCode;
using kernel::CellPos;
using kernel::Direction;
using kernel::DirectionFromKey;
using kernel::IsFree;
using kernel::kGridSize;
using kernel::kNoCell;
using kernel::MoveCheck;
using kernel::Neighbour;

}  // namespace bp::core
