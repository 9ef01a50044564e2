/*
 * Exercises the attachment helpers against a file-exists predicate built from a set. It covers how
 * a link is planned for opening, which file and folder notepad and explore get, and the text of
 * the info, notes and shell messages.
 */
#include "browse/viewer/AttachmentLinks.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "model/IdGenerator.h"
#include "model/JAttachInfo.h"
#include "model/JNote.h"
#include "model/Model.h"

namespace kx {
namespace {

// The files that "exist" for each case.
FileExists Only(std::set<std::string> files) {
  // The set is moved into the lambda, so each predicate owns its list and answers true only for
  // exact path matches.
  return [files = std::move(files)](const std::string& path) { return files.count(path) > 0; };
}

TEST(AttachmentLinksTest, OpenTakesTheFirstRuleThatMatches) {
  struct Case {
    const char* format;
    const char* link;
    std::set<std::string> files;
    AttachmentOpen plan;
  };
  // This path has no trailing separator, while the resolve test passes one and gets it back
  // unchanged as the folder.
  const std::string ged = "/home/ann/gen";
  // An existing path as written beats a copy in the GEDCOM folder. A relative link is tried under
  // that folder, and a stale one by its bare name there. When nothing exists, the target is the
  // link as written and AskFirst is set.
  const Case cases[] = {
      // A web link is opened once, as written, even when it says "http:" too.
      {"URL", "http://example.org/a", {}, {"http://example.org/a", true, false}},
      {"", "see MAILTO:ann@example.org", {}, {"see MAILTO:ann@example.org", true, false}},
      {"jpg", "/pics/a.jpg", {"/pics/a.jpg", "/home/ann/gen/a.jpg"}, {"/pics/a.jpg", false, false}},
      // Relative to the GEDCOM file's folder, Windows separators read as folders.
      {"jpg",
       "pics\\a.jpg",
       {"/home/ann/gen/pics/a.jpg"},
       {"/home/ann/gen/pics/a.jpg", false, false}},
      // A stale absolute path found by its bare name.
      {"jpg", "C:\\Old\\a.jpg", {"/home/ann/gen/a.jpg"}, {"/home/ann/gen/a.jpg", false, false}},
      {"jpg", "gone.jpg", {}, {"gone.jpg", false, true}},
      // GEDCOM 7 writes URIs: https, file URIs with and without a host,
      // relative references with "%" escapes.
      {"image/jpeg", "https://example.org/a.jpg", {}, {"https://example.org/a.jpg", true, false}},
      {"image/jpeg", "file:///pics/a%20b.jpg", {"/pics/a b.jpg"}, {"/pics/a b.jpg", false, false}},
      {"image/jpeg", "file://localhost/pics/a.jpg", {"/pics/a.jpg"}, {"/pics/a.jpg", false, false}},
      {"image/jpeg",
       "media/my%20photo.jpg",
       {"/home/ann/gen/media/my photo.jpg"},
       {"/home/ann/gen/media/my photo.jpg", false, false}},
      {"image/jpeg",
       "100%.jpg",
       {"/home/ann/gen/100%.jpg"},
       {"/home/ann/gen/100%.jpg", false, false}},
  };
  IdGenerator ids;
  // In "100%.jpg" a '%' that starts no escape is kept as written, while "%20" decodes to a space.
  for (const Case& c : cases) {
    JAttachInfo attachment(ids);
    attachment.Format = c.format;
    attachment.FileName = c.link;
    const AttachmentOpen plan = PlanAttachmentOpen(attachment, ged, Only(c.files));
    EXPECT_EQ(plan.Target, c.plan.Target) << c.link;
    EXPECT_EQ(plan.WebLink, c.plan.WebLink) << c.link;
    EXPECT_EQ(plan.AskFirst, c.plan.AskFirst) << c.link;
  }
  // An attachment whose ID is "0" gets an empty target even though its file exists.
  JAttachInfo placeholder(ids);
  placeholder.ID = "0";
  placeholder.FileName = "a.jpg";
  EXPECT_EQ(PlanAttachmentOpen(placeholder, ged, Only({"a.jpg"})).Target, "");
}

TEST(AttachmentLinksTest, NotepadAndExploreTakeTheLastFileFoundElseTheGedcomFolder) {
  IdGenerator ids;
  JAttachInfo attachment(ids);
  attachment.FileName = "/pics/a.jpg";
  const std::string ged = "/home/ann/gen/";
  // Both candidates exist, and the GEDCOM-folder copy, found last, wins; Folder is its directory
  // without the trailing slash.
  AttachmentFile found =
      ResolveAttachmentFile(attachment, ged, Only({"/pics/a.jpg", "/home/ann/gen/a.jpg"}));
  EXPECT_EQ(found.File, "/home/ann/gen/a.jpg");
  EXPECT_EQ(found.Folder, "/home/ann/gen");
  found = ResolveAttachmentFile(attachment, ged, Only({"/pics/a.jpg"}));
  EXPECT_EQ(found.File, "/pics/a.jpg");
  EXPECT_EQ(found.Folder, "/pics");
  // When nothing is found, File is empty and Folder is the GEDCOM folder exactly as passed, slash
  // included.
  found = ResolveAttachmentFile(attachment, ged, Only({}));
  EXPECT_EQ(found.File, "");
  EXPECT_EQ(found.Folder, ged);
}

TEST(AttachmentLinksTest, InfoNotesAndShellMessages) {
  Model model;
  IdGenerator ids;
  JAttachInfo attachment(ids);
  attachment.Title = "Farm";
  attachment.Format = "jpg";
  attachment.FileName = "farm.jpg";
  // These are three note references with null objects; only N1 and N2 are added to the model
  // below.
  for (const char* id : {"N1", "N9", "N2"})
    attachment.Notes().AddItem(id, nullptr);
  for (const char* id : {"N1", "N2"}) {
    auto note = std::make_unique<JNote>(id);
    note->Text = std::string("about ") + id;
    model.Notes.AddItem(id, note.release());
  }
  // The info counts all three references. The notes text keeps only those the model resolves, in
  // reference order, as "{ID} text" separated by a blank line.
  EXPECT_EQ(AttachmentInfoText(attachment),
            "Attachment Information:\r\n\r\nTitle: Farm\r\nFormat: jpg\r\nLink: farm.jpg\r\n"
            "Notes: 3\r\nID: " +
                attachment.ID.str());
  EXPECT_EQ(AttachmentNotesText(attachment, model), "{N1} about N1\r\n\r\n{N2} about N2");
  EXPECT_EQ(ShellErrorText(2, "/a b"), "File Not Found: \r\n/a b");
  EXPECT_EQ(ShellErrorText(31, "x"), "No known application for this file: \r\nx");
  EXPECT_EQ(ShellErrorText(0, "x"), "System out of memory");
  // A code without its own message falls back to the generic text with RC appended.
  EXPECT_EQ(ShellErrorText(13, "x"), "Error opening file: \r\nx. RC=13");
}

} // namespace
} // namespace kx
