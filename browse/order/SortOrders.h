#pragma once
// The orders of the program's lists: the two browsing orders of the
// navigation list, the order of a person's spouse families and the order of
// the source citations.
//
// Every comparator returns negative, zero or positive and is a strict weak
// order, so any sort may use it. Keys that compare equal are ordered by the
// ID text (byte order), so the same file always sorts the same way; only
// the same object (or two objects with the same ID) compares equal. A null
// pointer sorts before everything.
//
// Pure functions over objects nobody writes while sorting; any thread.

#include "model/JFam.h"
#include "model/JInd.h"
#include "model/JSourCite.h"
#include "model/JStringItemList.h"

namespace kx {

// Upper case of Surname immediately followed by GivenName (SMITHJOHN),
// byte order.
int SortByName(const JInd* a, const JInd* b);
// IdToNumber of the ID as a number (I9 = 739 before I10 = 7310).
int SortByID(const JInd* a, const JInd* b);

// Spouse families by marriage: families whose MarriageDateSort is no year
// ("INVALID" or empty) first, by MarriageDate text; then by year; within a
// year "BEF" dates, plain dates, "AFT" dates (a date naming both counts as
// AFT), then MarriageDate text. Placing the undated ones in one block keeps
// the order transitive where comparing a year with a date text would not.
int CompareSpouseFamilies(const JFam* a, const JFam* b);

// Citations by their generated ID text, byte order.
int CompareCitationIDs(const JSourCite* a, const JSourCite* b);

enum class BrowsingOrder { Name, ID };

// Reorders an unsorted person list (the navigation list) by a browsing
// order, computing each person's key once; a sorted list is left alone.
void SortPersonList(JStringItemList<JInd>& list, BrowsingOrder order);

} // namespace kx
