// Picking a set from its pool. The picks are greedy, slot by slot; a set made this way stays as it was
// made, so each later step runs only when the one before gave no set that passes: the scarcest slots
// choosing first when a slot comes up short, then swaps within the slots towards the set's medians.
#include "tools/levels/SetAssembly.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <string>

namespace bp::leveltools {

using generator::LevelQuality;

Measured MeasureEntry(const PoolEntry& entry, bool lesson) {
    Measured measured{entry, generator::MeasureLevel(entry.level, entry.lurd, {}), false};
    measured.passes = generator::LevelGateFailures(measured.quality, lesson).empty();
    return measured;
}

std::vector<Measured> MeasurePool(const SetRecipe& recipe, const std::vector<PoolEntry>& pool) {
    std::vector<Measured> measured;
    for (const PoolEntry& entry : pool) {
        if (entry.designed && entry.slot >= 0 && static_cast<std::size_t>(entry.slot) < recipe.slots.size()) {
            measured.push_back(MeasureEntry(entry, static_cast<std::size_t>(entry.slot) < recipe.lessons));
        }
    }
    return measured;
}

std::size_t LessonLevels(const SetRecipe& recipe) {
    std::size_t n = 0;
    for (std::size_t slot = 0; slot < recipe.lessons; ++slot) {
        n += static_cast<std::size_t>(recipe.slots[slot].count);
    }
    return n;
}

namespace {

using Levels = std::vector<const Measured*>;

int FewPushBalls(const LevelQuality& quality) {
    return static_cast<int>(std::count_if(quality.use.pushesByBall.begin(), quality.use.pushesByBall.end(),
                                          [](int pushes) { return pushes <= 2; }));
}

// What the set's limits say to one more level after the lessons.
enum class Join { Fits, NearCopy, ShapeFull, FewPushes };

// The limits the set as it stands leaves: how often each hole layout is used and the barely pushed balls.
struct Limits {
    int shapeLimit = 0;
    std::map<std::string, int> shapes;
    int fewPushBalls = 0;

    void Add(const LevelQuality& q) {
        ++shapes[q.holeShape];
        fewPushBalls += FewPushBalls(q);
    }
    Join Check(const Measured& candidate, const Levels& others) {
        const LevelQuality& q = candidate.quality;
        const bool copy = std::any_of(others.begin(), others.end(), [&](const Measured* other) {
            return generator::NearCopies(candidate.entry.level, q, other->entry.level, other->quality);
        });
        if (copy) {
            return Join::NearCopy;
        }
        if (shapes[q.holeShape] >= shapeLimit) {
            return Join::ShapeFull;
        }
        return fewPushBalls + FewPushBalls(q) > 1 ? Join::FewPushes : Join::Fits;
    }
};

bool Taken(const Levels& levels, const Measured& candidate) {
    return std::find(levels.begin(), levels.end(), &candidate) != levels.end();
}

// Of two levels that may both join the set, `a` is taken before `b` (found earlier, so of no lower
// quality) when it keeps the set's medians and `b` does not, or else when its hole layout is rarer in the
// set so far.
bool BetterPick(const LevelQuality& a, const LevelQuality& b, std::map<std::string, int>& shapes) {
    if (generator::WithinSetMedians(a) != generator::WithinSetMedians(b)) {
        return generator::WithinSetMedians(a);
    }
    return shapes[a.holeShape] < shapes[b.holeShape];
}

struct Picked {
    Levels levels;  // each slot's levels in the order they were picked
    bool complete = true;
};

// For each slot in the order given, the levels with the most hidden traps per ball, among those that keep
// the set's medians and of the hole layouts the set has used least, that are no near copy of a level
// already taken and keep the hole layouts and the barely pushed balls within the set's limits. Each pick
// looks at the layouts used so far: taking the best alone let the first slots use up the common layouts
// of the later ones.
Picked PickLevels(const SetRecipe& recipe, const std::vector<Measured>& measured,
                  const std::vector<std::size_t>& order, int shapeLimit, bool report) {
    Picked picked;
    Limits limits{shapeLimit, {}, 0};
    for (const std::size_t slot : order) {
        const bool lesson = slot < recipe.lessons;
        int taken = 0;
        std::map<Join, int> leftOut;
        while (taken < recipe.slots[slot].count) {
            leftOut.clear();
            const Measured* pick = nullptr;
            for (const Measured& candidate : measured) {
                if (candidate.entry.slot != static_cast<int>(slot) || !candidate.passes ||
                    Taken(picked.levels, candidate)) {
                    continue;
                }
                if (lesson) {
                    pick = &candidate;  // the lessons are taken as the pool has them
                    break;
                }
                if (const Join join = limits.Check(candidate, picked.levels); join != Join::Fits) {
                    ++leftOut[join];
                    continue;
                }
                if (pick == nullptr || BetterPick(candidate.quality, pick->quality, limits.shapes)) {
                    pick = &candidate;
                }
            }
            if (pick == nullptr) {
                break;
            }
            if (!lesson) {
                limits.Add(pick->quality);
            }
            picked.levels.push_back(pick);
            ++taken;
        }
        if (taken < recipe.slots[slot].count) {
            picked.complete = false;
            if (report) {
                std::fprintf(
                    stderr,
                    "%s: slot %zu has %d of the %d levels it needs (passing but left out: %d near "
                    "copies, %d of a hole layout already used enough, %d with a barely pushed ball)\n",
                    recipe.name.c_str(), slot + 1, taken, recipe.slots[slot].count, leftOut[Join::NearCopy],
                    leftOut[Join::ShapeFull], leftOut[Join::FewPushes]);
                for (const auto& [shape, count] : limits.shapes) {
                    std::fprintf(stderr, "    hole layout %s: %d\n", shape.c_str(), count);
                }
            }
        }
    }
    return picked;
}

// The set's limits over the levels after the lessons, leaving out the one at `skip`.
Limits LimitsOf(const Levels& levels, std::size_t lessons, int shapeLimit, std::size_t skip) {
    Limits limits{shapeLimit, {}, 0};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i != skip && static_cast<std::size_t>(levels[i]->entry.slot) >= lessons) {
            limits.Add(levels[i]->quality);
        }
    }
    return limits;
}

// One more level for a slot left short: a level of the slot that was left out gets in when a level of
// the same hole layout elsewhere gives way to one of its own slot's left-over levels. The greedy picks
// take each slot's best as they go, and may have spent a layout on a slot that had others to spare.
bool MakeRoom(std::size_t slot, const std::vector<Measured>& measured, std::size_t lessons, int shapeLimit,
              Levels& levels) {
    for (const Measured& wanted : measured) {
        if (wanted.entry.slot != static_cast<int>(slot) || !wanted.passes || Taken(levels, wanted)) {
            continue;
        }
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const Measured* held = levels[i];
            if (static_cast<std::size_t>(held->entry.slot) < lessons ||
                held->quality.holeShape != wanted.quality.holeShape) {
                continue;
            }
            Levels others = levels;
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
            Limits withoutHeld = LimitsOf(levels, lessons, shapeLimit, i);
            for (const Measured& stand : measured) {
                if (stand.entry.slot != held->entry.slot || !stand.passes || &stand == &wanted ||
                    Taken(levels, stand) || withoutHeld.Check(stand, others) != Join::Fits) {
                    continue;
                }
                Levels trial = others;
                trial.push_back(&stand);
                if (LimitsOf(trial, lessons, shapeLimit, trial.size()).Check(wanted, trial) == Join::Fits) {
                    levels[i] = &stand;
                    levels.push_back(&wanted);
                    return true;
                }
            }
        }
    }
    return false;
}

// Fills the slots the picks left short by making room for them, as long as that works.
void FillShortSlots(const SetRecipe& recipe, const std::vector<Measured>& measured, int shapeLimit,
                    Picked& picked) {
    picked.complete = true;
    for (std::size_t slot = recipe.lessons; slot < recipe.slots.size(); ++slot) {
        const auto inSlot = [&] {
            return std::count_if(picked.levels.begin(), picked.levels.end(), [&](const Measured* level) {
                return level->entry.slot == static_cast<int>(slot);
            });
        };
        while (inSlot() < recipe.slots[slot].count &&
               MakeRoom(slot, measured, recipe.lessons, shapeLimit, picked.levels)) {
        }
        picked.complete = picked.complete && inSlot() == recipe.slots[slot].count;
    }
}

// The lessons in their slots' order, then the rest from the least effort to the most.
Levels InSetOrder(Levels levels, std::size_t lessonLevels) {
    std::stable_sort(levels.begin(), levels.end(),
                     [](const Measured* a, const Measured* b) { return a->entry.slot < b->entry.slot; });
    std::stable_sort(
        levels.begin() + static_cast<std::ptrdiff_t>(lessonLevels), levels.end(),
        [](const Measured* a, const Measured* b) { return a->quality.effort < b->quality.effort; });
    return levels;
}

std::vector<LevelQuality> QualityOf(const Levels& levels) {
    std::vector<LevelQuality> quality;
    for (const Measured* level : levels) {
        quality.push_back(level->quality);
    }
    return quality;
}

std::vector<std::string> GateFailures(const Levels& levels, std::size_t lessonLevels) {
    std::vector<levels::LevelRows> rows;
    for (const Measured* level : levels) {
        rows.push_back(level->entry.level);
    }
    return generator::SetGateFailures(rows, QualityOf(levels), lessonLevels);
}

// Swaps a level after the lessons for another of its slot, the swap that brings the set nearest its
// medians each time, while the set's limits hold, until the medians are met or no swap helps.
Levels TowardsMedians(Levels levels, const std::vector<Measured>& measured, std::size_t lessonLevels,
                      int shapeLimit) {
    int shortfall = generator::MedianShortfall(QualityOf(levels), lessonLevels);
    while (shortfall > 0) {
        std::optional<std::pair<std::size_t, const Measured*>> bestSwap;
        int bestShortfall = shortfall;
        for (std::size_t i = lessonLevels; i < levels.size(); ++i) {
            Levels others(levels.begin() + static_cast<std::ptrdiff_t>(lessonLevels), levels.end());
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(i - lessonLevels));
            Limits limits{shapeLimit, {}, 0};
            for (const Measured* other : others) {
                limits.Add(other->quality);
            }
            for (const Measured& candidate : measured) {
                if (candidate.entry.slot != levels[i]->entry.slot || !candidate.passes ||
                    Taken(levels, candidate) || limits.Check(candidate, others) != Join::Fits) {
                    continue;
                }
                Levels trial = levels;
                trial[i] = &candidate;
                const int trialShortfall = generator::MedianShortfall(QualityOf(trial), lessonLevels);
                if (trialShortfall < bestShortfall) {
                    bestShortfall = trialShortfall;
                    bestSwap = {i, &candidate};
                }
            }
        }
        if (!bestSwap) {
            break;
        }
        levels[bestSwap->first] = bestSwap->second;
        shortfall = bestShortfall;
    }
    return levels;
}

}  // namespace

std::optional<std::vector<const Measured*>> AssembleSet(const SetRecipe& recipe,
                                                        std::vector<Measured>& measured) {
    // The pool is looked at best first: most hidden traps per ball times depth.
    std::stable_sort(measured.begin(), measured.end(), [](const Measured& a, const Measured& b) {
        return a.quality.TrapsPerBall() * a.quality.depth > b.quality.TrapsPerBall() * b.quality.depth;
    });
    const std::size_t lessonLevels = LessonLevels(recipe);
    const auto shapeLimit =
        static_cast<int>(generator::kMaxShapeShare * static_cast<double>(recipe.LevelCount() - lessonLevels));

    std::vector<std::size_t> order(recipe.slots.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    Picked picked = PickLevels(recipe, measured, order, shapeLimit, false);
    if (!picked.complete) {
        // The lessons still come first; then the slots with the fewest passing levels choose first, so
        // the hole layouts and the barely pushed ball the set allows are not used up by slots that could
        // do without.
        std::vector<int> passing(recipe.slots.size(), 0);
        for (const Measured& candidate : measured) {
            passing[static_cast<std::size_t>(candidate.entry.slot)] += candidate.passes ? 1 : 0;
        }
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(recipe.lessons), order.end(),
                         [&](std::size_t a, std::size_t b) { return passing[a] < passing[b]; });
        picked = PickLevels(recipe, measured, order, shapeLimit, false);
        if (!picked.complete) {
            FillShortSlots(recipe, measured, shapeLimit, picked);
        }
        if (!picked.complete) {
            PickLevels(recipe, measured, order, shapeLimit, true);  // says which slots came up short
            return std::nullopt;
        }
    }
    Levels levels = InSetOrder(picked.levels, lessonLevels);
    if (!GateFailures(levels, lessonLevels).empty()) {
        levels = InSetOrder(TowardsMedians(levels, measured, lessonLevels, shapeLimit), lessonLevels);
    }
    const std::vector<std::string> failed = GateFailures(levels, lessonLevels);
    for (const std::string& failure : failed) {
        std::fprintf(stderr, "%s: %s\n", recipe.name.c_str(), failure.c_str());
    }
    if (!failed.empty()) {
        return std::nullopt;
    }
    return levels;
}

}  // namespace bp::leveltools
