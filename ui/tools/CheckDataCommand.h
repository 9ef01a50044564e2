#pragma once
// "Check the &Data..." (Tools): asks for the rules (TfrmCheckData), runs the
// data check over the open file with the wait cursor and shows its
// problems in the results view as the "CHECK" list. User-interface thread.

class QWidget;

namespace kx {
class FileSession;
class FrontEnd;
class Settings;
} // namespace kx

namespace kx::ui {

void CheckTheData(QWidget* parent, FileSession& session, Settings& settings, FrontEnd& frontEnd);

} // namespace kx::ui
