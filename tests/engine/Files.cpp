/*
 * Checks file lookup, safe writing, the log file and reading from zip archives, on real files in
 * the sandbox's directories. The `Zip` fixture builds a small archive that its tests read whole
 * and then damaged. Failures show in three ways here: `read` throws, `write` returns false and
 * logs, and an archive entry carries a status and a message.
 */
#include "engine/storage/Files.h"

#include <unistd.h>
#include <zip.h>

#include "engine/base/Log.h"
#include "engine/storage/Archive.h"
#include "tests/engine/Sandbox.h"

using namespace engine;
using namespace testing;

using Files = Sandbox;

TEST_F(Files, AreFoundInTheRootBeforeTheSearchPaths) {
    putAsset("both.txt", "root");
    putAsset("res/both.txt", "res");
    putAsset("res/fonts/only.txt", "font");
    // The name is unknown until "res" becomes a search path, which shows that the later hit comes
    // through that path.
    EXPECT_FALSE(files::exists("fonts/only.txt"));

    files::addSearchPath("res");
    EXPECT_EQ(files::read("both.txt"), "root");
    EXPECT_EQ(files::read("fonts/only.txt"), "font");
    EXPECT_FALSE(files::exists("fonts")) << "a directory is no file";
    EXPECT_THAT([] { files::read("gone.txt"); }, ThrowsDataError("gone.txt"));
}

TEST_F(Files, AFailedWriteIsLoggedAndKeepsTheOldContent) {
    const std::string path = files::writablePath() + "note";
    ASSERT_TRUE(files::write(path, "old"));
    // The content goes through "note.tmp" first. Linked to /dev/full, that file takes no bytes, so
    // the write fails before it can touch "note". The last write succeeds only if the failed one
    // left no such link behind.
    ASSERT_EQ(symlink("/dev/full", (path + ".tmp").c_str()), 0);

    EXPECT_FALSE(files::write(path, "new"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(path)));
    EXPECT_EQ(files::read(path), "old");
    EXPECT_TRUE(files::write(path, "newer"));
}

TEST_F(Files, TheLogIsReadableAtOnceAndStaysWithinItsCap) {
    const std::string path = files::writablePath() + "log";
    openLog(path, 2000);
    // Each line takes over 300 bytes, so at most six fit into 2000 and the log has to move to
    // ".old" many times. It is read while still open, so a line held back in a buffer would be
    // missed.
    for (int line = 1; line <= 100; ++line) log("%s line %d", std::string(300, 'x').c_str(), line);

    EXPECT_THAT(files::read(path), AllOf(EndsWith("x line 100\n"), SizeIs(Le(2000u))));
    EXPECT_THAT(files::read(path + ".old"), SizeIs(Le(2000u)));
    openLog("");
}

class Zip : public Sandbox {
protected:
    using Status = ArchiveEntry::Status;

    Zip() {
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, nullptr);
        zip_file_add(zip, "cats/empty.txt", zip_source_buffer(zip, "", 0, 0), 0);
        // Stored without compression, so that the text stands readable in the archive's bytes and
        // a test can find and change it there.
        const auto stored = zip_file_add(zip, "cats/name.txt", zip_source_buffer(zip, "Mossbell", 8, 0), 0);
        zip_set_file_compression(zip, stored, ZIP_CM_STORE, 0);
        zip_close(zip);
    }

    // Initialised after the Sandbox base has set the writable directory and before the
    // constructor's body creates the archive here.
    const std::string path = files::writablePath() + "data.zip";
};

TEST_F(Zip, TellsAnEmptyFileFromAMissingOne) {
    EXPECT_EQ(Archive(path).read("cats/name.txt").bytes, "Mossbell");
    EXPECT_EQ(Archive(path).read("cats/empty.txt").status, Status::Found);
    EXPECT_EQ(Archive(path).read("name.txt").status, Status::MissingEntry);
    EXPECT_EQ(Archive("none.zip").read("cats/name.txt").status, Status::BadArchive);
}

TEST_F(Zip, DamageIsReportedWithTheFilesName) {
    const std::string sound = files::read(path);
    std::string flipped = sound;
    // One changed letter keeps every length and offset right, so only the entry's checksum can
    // give it away.
    flipped[flipped.find("Mossbell")] = 'B';

    for (const std::string& damaged :
         {flipped, sound.substr(0, sound.size() / 2), std::string("<html>"), std::string()}) {
        files::write(path, damaged);
        const ArchiveEntry entry = Archive(path).read("cats/name.txt");
        EXPECT_EQ(entry.status, Status::BadArchive);
        EXPECT_THAT(entry.error, HasSubstr("data.zip"));
    }
}
