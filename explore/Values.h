#pragma once
// The values of a patch the exploration tools move: every field of the
// parameter table (each element of a tap or slot array), once, in the
// table's order, so that the configuration and the modes come before what
// they decide. The name, the fields of the locked parts and the fields no
// parameter describes are never among them.
#include <functional>

#include "explore/Locks.h"
#include "patch/Parameters.h"

namespace tw::explore {

struct Value {
    const Parameter* parameter;
    RecordField field;
    int element;  // the tap or slot of an array field; 0 otherwise
    int lo;       // the values it may hold: its range, or the items the
    int hi;       // record's configuration offers
    bool item;    // a choice or a switch: it takes one of its items, not a value between

    int Clamped(int value) const { return value < lo ? lo : value > hi ? hi : value; }
};

enum class Reach {
    Shown,  // what the record shows as it becomes, mode by mode
    All,    // every field of the unlocked parts, shown or not
};

// Calls move with each value and its field's content, and stores what it
// returns, clamped to the value's range.
using Move = std::function<int(const Value& value, int current)>;
void MoveValues(PatchRecord& record, const Locks& locks, Reach reach, const Move& move);

// Every value of the record that MoveValues would offer, with nothing moved.
std::vector<Value> ValuesOf(const PatchRecord& record, const Locks& locks, Reach reach);

// Stores value into the field (element i of an array field).
void StoreField(PatchRecord& record, const RecordField& field, int i, int value);

}  // namespace tw::explore
