/*
 * Registers an SQLite VFS that wraps the default one and can act as a full disk on demand. Its
 * xOpen opens the real file and puts a forwarding method table in front of it, so later calls on
 * that file pass through here. While the flag from setFull is on, writes, syncs and shared-memory
 * mapping fail, but reads, locks and truncation still reach the real file. The flag is read at
 * each call, so it also affects files that are already open.
 */
#include "support/FaultVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace testing_support {

namespace {

std::atomic<bool> g_full{false};
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;

// SQLite allocates this and passes it around as a sqlite3_file*, so base must stay the first
// member for the casts to hold.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // follows this struct in the same allocation
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int xClose(sqlite3_file* f) {
    const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
    return rc;
}
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), p, n, o); }
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    // Returns before the real call, so a refused write leaves the file's content as it was.
    if (g_full) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), p, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int xSync(sqlite3_file* f, int flags) {
    if (g_full) return SQLITE_IOERR_FSYNC;
    return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
int xUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (g_full) return SQLITE_IOERR_SHMSIZE;
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); }
int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
    // kMethods claims version 3 whatever the real file offers. Below that version there is no
    // xFetch to forward to, and a null pointer with SQLITE_OK makes SQLite fall back to xRead.
    if (real(f)->pMethods->iVersion < 3) {
        *p = nullptr;
        return SQLITE_OK;
    }
    return real(f)->pMethods->xFetch(real(f), o, n, p);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) {
    if (real(f)->pMethods->iVersion < 3) return SQLITE_OK;
    return real(f)->pMethods->xUnfetch(real(f), o, p);
}

const sqlite3_io_methods kMethods = {
    3,          xClose,      xRead,       xWrite,    xTruncate,   xSync,     xFileSize,
    xLock,      xUnlock,     xCheckReservedLock,     xFileControl, xSectorSize, xDeviceCharacteristics,
    xShmMap,    xShmLock,    xShmBarrier, xShmUnmap, xFetch,      xUnfetch,
};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Zeroed so that pMethods reads as null below if the real open fails before setting it.
    std::memset(file->real, 0, static_cast<size_t>(g_real->szOsFile));
    const int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    // SQLite calls xClose even after a failed open when pMethods is set.
    file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
}

}  // namespace

void FaultVfs::install() {
    static std::once_flag once;
    std::call_once(once, [] {
        g_real = sqlite3_vfs_find(nullptr);
        // The copy keeps the default's other functions, such as delete and path handling, so those
        // are not affected by the flag.
        g_vfs = *g_real;
        g_vfs.zName = kName;
        // Room for both structs in one block: if File takes 16 bytes and the real file 120, SQLite
        // allocates 136 and the real one starts at offset 16.
        g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
        g_vfs.xOpen = xOpen;
        g_vfs.pNext = nullptr;
        // The 0 leaves the default VFS in place, so only connections that ask for kName get the
        // faults.
        sqlite3_vfs_register(&g_vfs, 0);
    });
}

void FaultVfs::setFull(bool full) { g_full = full; }
bool FaultVfs::full() { return g_full; }

}  // namespace testing_support
