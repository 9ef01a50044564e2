#pragma once
// The rule on likely duplicates: two people with the same surname (or its
// Soundex code, by option) and the same first given name, letter case
// ignored, born within a few years of each other, who share a parent
// family or have spouses of the same name. A pair of whom one certainly
// died before the other was born (a child named after a brother who died
// young) is not a duplicate. Each pair is one row, on the person with the
// lower ID.
//
// Each person is entered once per thing he may share (his parent family,
// each spouse's name) under a hash of his own name; sorted, the people who
// share both lie together by birth year, and each is compared with at most
// a fixed number of those after him, so the work grows with the number of
// people even when thousands share a name.

namespace kx {

class CheckContext;

void CheckLikelyDuplicates(CheckContext& context);

} // namespace kx
