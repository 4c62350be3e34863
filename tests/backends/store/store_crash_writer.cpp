// Helper of the store's crash test: commits one counter to every key of the store "Crash",
// over and over, and reports each committed counter (8 bytes, a double) on the given file
// descriptor, until it is killed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "backends/sqlite/sqlite_store.h"
#include "crash_keys.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DIR FD\n", argv[0]);
    return 2;
  }
  const int fd = std::atoi(argv[2]);
  backends::SqliteStoreService service(argv[1]);
  auto store = service.open("Crash");
  double counter = store->get(crashtest::key(0)).value_or(0);
  for (;;) {
    counter += 1;
    for (int i = 0; i < crashtest::kKeys; ++i) store->set(crashtest::key(i), counter);
    if (!store->flush()) return 3;
    if (write(fd, &counter, sizeof counter) != sizeof counter) return 4;
  }
}
