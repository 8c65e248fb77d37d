// FaultVfs: an SQLite file layer for tests that passes everything to the system's own and can
// act like a full disk: while full, writes answer SQLITE_FULL and new shared-memory regions
// cannot be made (what a disk with no space left does to a WAL database).
#pragma once

namespace testing_support {

class FaultVfs {
public:
    static constexpr const char* kName = "pd-fault";
    // Registers the layer under kName once; the system's layer stays the default.
    static void install();
    static void setFull(bool full);
    static bool full();
};

// Makes the disk full for one scope.
class DiskFull {
public:
    DiskFull() { FaultVfs::setFull(true); }
    ~DiskFull() { FaultVfs::setFull(false); }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;
};

}  // namespace testing_support
