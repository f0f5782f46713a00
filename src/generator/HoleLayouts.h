// Where a level's holes go. Several kinds, so that not every level gathers its
// holes in one clump: a cluster, holes scattered over the room, holes along
// the walls, and a store room filled from its far end.
#pragma once

#include <vector>

#include "generator/Random.h"
#include "generator/RoomBuilder.h"

namespace bp::generator {

enum class HoleLayout { Cluster, Scattered, AlongWalls, StoreRoom };

// Sorted hole cells; empty when the room has too few suitable cells. Holes stand in
// the straight stretches of corridors only when inCorridors is set.
std::vector<int> PlaceHoles(const Room& room, int count, HoleLayout layout, Random& random,
                            bool inCorridors = false);

// A layout drawn at random, then placed.
std::vector<int> PlaceHoles(const Room& room, int count, Random& random, bool inCorridors = false);

}  // namespace bp::generator
