#pragma once
// Link resolution: after loading, the identifiers that families, persons and
// citations hold become object references, so everything later walks the
// model by reference. Whatever cannot be resolved points to the placeholder
// person or family ("0"); the first invalid pointers are reported to the
// user. Each person's spouse families and the global citation list are
// sorted here, once.
//
// User-interface thread only (it shows messages and progress through the
// front end). The Model's Individuals, Families and Sources must be sorted,
// as the Model keeps them.

#include "model/Model.h"
#include "services/base/FrontEnd.h"

namespace kx {

class ThreadPool;

// adopFam, adopPar: the settings "AdopFam" (list an adoptee among the
// children of the adoptive family) and "AdopPar" (make the adoptive family
// the adoptee's parent family). Returns the number of invalid pointers met.
// The long steps run on threads of pool, when given.
int ResolveLinks(Model& model, FrontEnd& frontEnd, bool adopFam, bool adopPar,
                 ThreadPool* pool = nullptr);

} // namespace kx
