#pragma once

#include "catalogue/SpellingGroups.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace quorave {

// The four courses, named after their pictures in the course window.
enum class Course { S, A, B, C };

// A target stored whole for one combination of spellings.
struct StoredTarget {
    std::array<std::string_view, 3> spellings; // in the order of StoredTargets::groups
    std::string_view target;
};

// A sentence whose targets are stored whole, selected by the spellings of
// a few groups, instead of composed from a template.
struct StoredTargets {
    std::array<SpellingGroup, 3> groups;
    std::span<const StoredTarget> targets;
};

struct Sentence {
    std::u16string_view display; // shown unchanged
    std::string_view romaji;     // template: {g} stands for the spelling of group g
    const StoredTargets *stored = nullptr;

    // A slot without a sentence; the draw never shows one.
    bool isEmpty() const { return display.empty(); }
};

struct CourseTable {
    Course course;
    int displayPointSize; // font size of the sentence label
    std::span<const Sentence> slots;

    int slotCount() const { return int(slots.size()); }
};

// The table of a course, or nullptr where the course has no table.
const CourseTable *courseTable(Course course);

const CourseTable &courseSTable();
const CourseTable &courseATable();
const CourseTable &courseBTable();
const CourseTable &courseCTable();

} // namespace quorave
