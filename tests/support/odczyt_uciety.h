#pragma once
// The real filesystem, except that one file ends early while it is read: from a chosen
// byte on, every read of it returns 0, as when another program cuts the file short in
// place while the store reads it.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "formulas/pliki.h"
#include "formulas/zmiana_pary.h"

namespace numerion::test {

class OdczytUciety : public formulas::WywolaniaPosix {
public:
    // `plik` is the file's name without its directory.
    OdczytUciety(std::string plik, std::size_t po) : plik_(std::move(plik)), po_(po) {}

    int uciecia = 0;   // reads that returned 0 before the file's end

    int open(const char* sciezka, int flagi, mode_t tryb) override {
        const int fd = WywolaniaPosix::open(sciezka, flagi, tryb);
        if (fd >= 0 && formulas::nazwa_pliku(sciezka) == plik_) przeczytane_[fd] = 0;
        return fd;
    }
    ssize_t read(int fd, void* bufor, std::size_t ile) override {
        auto it = przeczytane_.find(fd);
        if (it == przeczytane_.end()) return WywolaniaPosix::read(fd, bufor, ile);
        if (it->second >= po_) {
            ++uciecia;
            return 0;
        }
        const ssize_t n = WywolaniaPosix::read(fd, bufor, std::min(ile, po_ - it->second));
        if (n > 0) it->second += std::size_t(n);
        return n;
    }
    int close(int fd) override {
        przeczytane_.erase(fd);
        return WywolaniaPosix::close(fd);
    }

private:
    std::string plik_;
    std::size_t po_;
    std::map<int, std::size_t> przeczytane_;   // open descriptors of the file: bytes read
};

// An own-formula pair of n lines, the names "N1_k" and the bodies "1*1000+k", each line
// ended by CR LF: long enough to be read in several calls.
struct ParaLinii {
    std::string nazwy, tresci;
};
inline ParaLinii para_linii(int n) {
    ParaLinii para;
    for (int k = 0; k < n; ++k) {
        para.nazwy += "N1_" + std::to_string(k) + "\r\n";
        para.tresci += "1*1000+" + std::to_string(k) + "\r\n";
    }
    return para;
}

// Where the tests end a reading of the pair: each file before its first byte, inside a
// line, at a line's end, and before its last byte.
struct Uciecie {
    std::string plik;
    std::size_t po;   // bytes read before it ends
};
inline std::vector<Uciecie> uciecia(const ParaLinii& para) {
    std::vector<Uciecie> wynik;
    for (const auto& [plik, bajty] : {std::pair{"nazwy.txt", &para.nazwy}, std::pair{"wzory.txt", &para.tresci}}) {
        const std::size_t srodek = bajty->size() / 2;
        wynik.push_back({plik, 0});
        wynik.push_back({plik, bajty->find('\r', srodek) - 1});
        wynik.push_back({plik, bajty->find("\r\n", srodek) + 2});
        wynik.push_back({plik, bajty->size() - 1});
    }
    return wynik;
}

}  // namespace numerion::test
