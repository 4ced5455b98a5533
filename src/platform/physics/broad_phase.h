#pragma once
// Candidate pairs for a long, thin world: boxes kept sorted by their near z, so a query is a binary
// search plus a short scan. Moves only mark an entry dirty; the next query sifts the dirty entries
// back into place (insertion sort), or merges them back in one pass when many moved or moved far.
// Entries longer than kLongSpan sit in a side list scanned on every query, so one long collider
// does not widen every query's window. A removal leaves a gap that the next query closes, so
// switching off a whole pattern's colliders at once costs one pass, not one per collider.
#include <cstdint>
#include <vector>

#include "platform/physics/shapes.h"

namespace sb {

class ZSortedBroadPhase {
public:
    static constexpr float kLongSpan = 32.0f;

    // `id` is the caller's dense index (a collider slot); each id is present at most once.
    void Insert(uint32_t id, const Aabb& box);
    void Move(uint32_t id, const Aabb& box);
    void Remove(uint32_t id);
    bool Contains(uint32_t id) const;
    // Appends the ids whose boxes overlap `box`, in an order fixed by the current boxes alone.
    void Query(const Aabb& box, std::vector<uint32_t>& out);
    size_t Size() const { return entries_.size() - gaps_; }

private:
    struct Entry {
        Aabb box;
        uint32_t id;
        bool isLong;
        bool removed = false;
    };
    static bool Before(const Entry& a, const Entry& b) {
        return a.box.min.z < b.box.min.z || (a.box.min.z == b.box.min.z && a.id < b.id);
    }
    void MarkDirty(uint32_t id);
    void SetLong(Entry& e);
    void Refresh();
    void SiftIntoPlace(int32_t slot, size_t& shifts);
    void MergeDirty();
    void CloseGaps();
    static constexpr size_t kMaxSifted = 16;

    std::vector<Entry> entries_;
    std::vector<int32_t> slotOf_;    // by id, -1 when absent
    std::vector<uint8_t> isDirty_;   // by id
    std::vector<uint32_t> dirty_;
    std::vector<uint32_t> longIds_;
    std::vector<Entry> moved_, merged_;  // scratch for MergeDirty
    float maxShortSpan_ = 0;
    size_t gaps_ = 0;  // removed entries still in entries_
};

}  // namespace sb
