// Standard output's buffer (kimenet.h): what does not fit is written through.
#include "kimenet.h"

void kimenet::ir(std::string_view szoveg)
{
    if (szoveg.size() > meret - hossz_) {
        urit();
        // The buffer is empty by now, so a text of 65536 bytes is still copied, while one of 65537
        // goes straight to cel_, behind the earlier bytes.
        if (szoveg.size() > meret) {
            if (hiba_ == 0 && (hiba_ = cel_.ir(szoveg.data(), szoveg.size())) == 0)
                utolso_ = szoveg.back();
            return;
        }
    }
    szoveg.copy(puffer_.get() + hossz_, szoveg.size());
    hossz_ += szoveg.size();
}

char* kimenet::hely(std::size_t n)
{
    if (n > meret - hossz_)
        urit();
    return puffer_.get() + hossz_;
}

void kimenet::urit()
{
    if (hossz_ > 0 && hiba_ == 0 && (hiba_ = cel_.ir(puffer_.get(), hossz_)) == 0)
        utolso_ = puffer_[hossz_ - 1];
    // Reset even after a failed write: the bytes are dropped, and hely can still hand out its
    // room.
    hossz_ = 0;
}
