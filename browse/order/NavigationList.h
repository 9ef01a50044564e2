#pragma once
// The navigation list holds every person of the file but the placeholder
// "0", in Individuals order until a browsing order sorts it.

namespace kx {

class Model;

void FillNavigationList(Model& model);

} // namespace kx
