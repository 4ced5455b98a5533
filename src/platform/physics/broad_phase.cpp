#include "platform/physics/broad_phase.h"

#include <algorithm>

namespace sb {

namespace {

float SpanZ(const Aabb& box) { return box.max.z - box.min.z; }

}  // namespace

void ZSortedBroadPhase::Insert(uint32_t id, const Aabb& box) {
    if (id >= slotOf_.size()) {
        slotOf_.resize(id + 1, -1);
        isDirty_.resize(id + 1, 0);
    }
    if (slotOf_[id] >= 0) {
        Move(id, box);
        return;
    }
    slotOf_[id] = static_cast<int32_t>(entries_.size());
    entries_.push_back({box, id, false});
    SetLong(entries_.back());
    MarkDirty(id);
}

void ZSortedBroadPhase::Move(uint32_t id, const Aabb& box) {
    if (!Contains(id)) return;
    Entry& e = entries_[slotOf_[id]];
    bool reorder = e.box.min.z != box.min.z;
    e.box = box;
    SetLong(e);
    if (reorder) MarkDirty(id);
}

void ZSortedBroadPhase::Remove(uint32_t id) {
    if (!Contains(id)) return;
    int32_t slot = slotOf_[id];
    if (entries_[slot].isLong) longIds_.erase(std::lower_bound(longIds_.begin(), longIds_.end(), id));
    entries_[slot].removed = true;
    ++gaps_;
    slotOf_[id] = -1;
    isDirty_[id] = 0;
}

// Removed entries kept their places, so the live ones are still in order among themselves.
void ZSortedBroadPhase::CloseGaps() {
    if (gaps_ == 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed) continue;
        if (kept != i) {
            entries_[kept] = entries_[i];
            slotOf_[entries_[kept].id] = static_cast<int32_t>(kept);
        }
        ++kept;
    }
    entries_.resize(kept);
    gaps_ = 0;
}

bool ZSortedBroadPhase::Contains(uint32_t id) const { return id < slotOf_.size() && slotOf_[id] >= 0; }

void ZSortedBroadPhase::Query(const Aabb& box, std::vector<uint32_t>& out) {
    Refresh();
    float from = box.min.z - maxShortSpan_;
    auto it = std::lower_bound(entries_.begin(), entries_.end(), from,
                               [](const Entry& e, float z) { return e.box.min.z < z; });
    for (; it != entries_.end() && it->box.min.z <= box.max.z; ++it) {
        if (!it->isLong && Overlaps(it->box, box)) out.push_back(it->id);
    }
    for (uint32_t id : longIds_) {
        if (Overlaps(entries_[slotOf_[id]].box, box)) out.push_back(id);
    }
}

void ZSortedBroadPhase::MarkDirty(uint32_t id) {
    if (isDirty_[id]) return;
    isDirty_[id] = 1;
    dirty_.push_back(id);
}

void ZSortedBroadPhase::SetLong(Entry& e) {
    bool isLong = SpanZ(e.box) > kLongSpan;
    if (!isLong) maxShortSpan_ = std::max(maxShortSpan_, SpanZ(e.box));
    if (isLong == e.isLong) return;
    e.isLong = isLong;
    auto at = std::lower_bound(longIds_.begin(), longIds_.end(), e.id);
    if (isLong) {
        longIds_.insert(at, e.id);
    } else {
        longIds_.erase(at);
    }
}

void ZSortedBroadPhase::Refresh() {
    CloseGaps();
    if (dirty_.empty()) return;
    // A few small moves (a train creeping on) are cheapest sifted one by one; many, or far ones
    // (a recycled chunk jumping ahead), are cheaper merged back in a single pass.
    bool merge = dirty_.size() > kMaxSifted;
    if (!merge) {
        size_t budget = entries_.size() + 64;
        size_t shifts = 0;
        for (uint32_t id : dirty_) {
            if (!isDirty_[id]) continue;  // removed since it was marked, or listed twice
            isDirty_[id] = 0;
            SiftIntoPlace(slotOf_[id], shifts);
            if (shifts > budget) {
                merge = true;
                break;
            }
        }
    }
    if (merge) MergeDirty();
    dirty_.clear();
}

// Entries still waiting their turn are out of place, so they are stepped over rather than compared
// with: the clean entries stay sorted among themselves after every sift.
void ZSortedBroadPhase::SiftIntoPlace(int32_t slot, size_t& shifts) {
    const Entry e = entries_[slot];
    int32_t target = slot;
    for (int32_t j = slot - 1; j >= 0; --j) {
        if (isDirty_[entries_[j].id]) continue;
        if (!Before(e, entries_[j])) break;
        target = j;
    }
    if (target == slot) {
        for (int32_t j = slot + 1; j < static_cast<int32_t>(entries_.size()); ++j) {
            if (isDirty_[entries_[j].id]) continue;
            if (!Before(entries_[j], e)) break;
            target = j;
        }
    }
    if (target == slot) return;
    int32_t lo = std::min(slot, target), hi = std::max(slot, target);
    if (target < slot) {
        std::rotate(entries_.begin() + lo, entries_.begin() + hi, entries_.begin() + hi + 1);
    } else {
        std::rotate(entries_.begin() + lo, entries_.begin() + lo + 1, entries_.begin() + hi + 1);
    }
    for (int32_t i = lo; i <= hi; ++i) slotOf_[entries_[i].id] = i;
    shifts += static_cast<size_t>(hi - lo);
}

// Clean entries are already in order: lift out the dirty ones, sort them and merge them back.
void ZSortedBroadPhase::MergeDirty() {
    moved_.clear();
    size_t kept = 0;
    for (const Entry& e : entries_) {
        if (isDirty_[e.id]) {
            moved_.push_back(e);
            isDirty_[e.id] = 0;
        } else {
            entries_[kept++] = e;
        }
    }
    entries_.resize(kept);
    auto before = [](const Entry& a, const Entry& b) { return Before(a, b); };
    std::sort(moved_.begin(), moved_.end(), before);
    merged_.resize(entries_.size() + moved_.size());
    std::merge(entries_.begin(), entries_.end(), moved_.begin(), moved_.end(), merged_.begin(), before);
    entries_.swap(merged_);
    float maxShortSpan = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        slotOf_[entries_[i].id] = static_cast<int32_t>(i);
        if (!entries_[i].isLong) maxShortSpan = std::max(maxShortSpan, SpanZ(entries_[i].box));
    }
    maxShortSpan_ = maxShortSpan;
}

}  // namespace sb
