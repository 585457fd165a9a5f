#pragma once
// A small tmpfs mounted on a folder for the life of the object (root only): a file system that
// root cannot write through once it is read-only, and a full disk when it is tiny.

#include <string>
#include <sys/mount.h>

#include <QString>

namespace tavrel::test {

class MontageTmpfs {
public:
    MontageTmpfs(const QString& dossier, const char* options) : dossier_(dossier.toStdString()) {
        monte_ = ::mount("tmpfs", dossier_.c_str(), "tmpfs", 0, options) == 0;
    }
    ~MontageTmpfs() {
        if (monte_)
            ::umount2(dossier_.c_str(), MNT_DETACH);
    }
    MontageTmpfs(const MontageTmpfs&) = delete;
    MontageTmpfs& operator=(const MontageTmpfs&) = delete;

    bool monte() const { return monte_; }
    bool lectureSeule() const {
        return ::mount(nullptr, dossier_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    bool remonte(const char* options) const {
        return ::mount(nullptr, dossier_.c_str(), nullptr, MS_REMOUNT, options) == 0;
    }

private:
    std::string dossier_;
    bool monte_ = false;
};

} // namespace tavrel::test
