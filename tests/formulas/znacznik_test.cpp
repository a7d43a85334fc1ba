// The stamp that tells one state of a file from another without reading it (the editor's
// category step compares it to leave its lists as they are).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string_view>

#include "formulas/pliki.h"
#include "support/katalog_roboczy.h"

namespace numerion::formulas {
namespace {

// Writes the bytes over the file's first bytes, as an editor saving in place does: the
// same file, and at the same size when they are as many as the file has.
void nadpisz(const char* nazwa, std::string_view bajty) {
    const int fd = ::open(nazwa, O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::pwrite(fd, bajty.data(), bajty.size(), 0), static_cast<ssize_t>(bajty.size()));
    ::close(fd);
}

// A file rewritten in place, at the same size and within the same second, has another
// stamp: the time of its change counts to the nanosecond the filesystem keeps. The
// filesystem's clock moves in ticks of a few milliseconds, so the file is rewritten until
// its time of change has moved; a second that ends meanwhile starts the case again.
TEST(ZnacznikPliku, AFileRewrittenInPlaceAtTheSameSizeWithinASecondHasAnotherStamp) {
    test::KatalogRoboczy katalog;
    PlikiPosix pliki;
    const auto termin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int sprawdzone = 0;
    while (sprawdzone < 3 && std::chrono::steady_clock::now() < termin) {
        test::KatalogRoboczy::zapisz("nazwy.txt", "a\r\nb\r\n");
        const std::optional<Znacznik> przed = pliki.znacznik("nazwy.txt");
        ASSERT_TRUE(przed);
        struct stat st {};
        do {
            nadpisz("nazwy.txt", "c\r\nd\r\n");
            ASSERT_EQ(::stat("nazwy.txt", &st), 0);
        } while (st.st_ctim.tv_sec == przed->zmiana_s && st.st_ctim.tv_nsec == przed->zmiana_ns &&
                 std::chrono::steady_clock::now() < termin);
        const std::optional<Znacznik> po = pliki.znacznik("nazwy.txt");
        ASSERT_TRUE(po);
        if (po->zmiana_s != przed->zmiana_s) continue;
        EXPECT_EQ(po->urzadzenie, przed->urzadzenie);
        EXPECT_EQ(po->wezel, przed->wezel);
        EXPECT_EQ(po->rozmiar, przed->rozmiar);
        EXPECT_NE(*po, *przed) << "the same second " << po->zmiana_s << ", " << przed->zmiana_ns << " and "
                               << po->zmiana_ns << " ns";
        ++sprawdzone;
    }
    EXPECT_EQ(sprawdzone, 3) << "no rewrite within one second seen before the deadline";
}

}  // namespace
}  // namespace numerion::formulas
