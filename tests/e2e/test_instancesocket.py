"""The second start from a folder whose path is too long for a socket in it
finds the first through the user's runtime folder, never through a name in
/tmp that another user could have taken first."""

import os
import shutil
import stat
import subprocess
import tempfile

import zabharness as zh

MAIN_TITLE = "ver 0.43"


def socket_paths(pid):
    """Paths of the Unix sockets that the process holds."""
    inodes = set()
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            target = os.readlink(f"/proc/{pid}/fd/{fd}")
        except OSError:
            continue
        if target.startswith("socket:["):
            inodes.add(target[len("socket:["):-1])
    with open("/proc/net/unix") as table:
        rows = [line.split() for line in table.readlines()[1:]]
    return {row[7] for row in rows if len(row) > 7 and row[6] in inodes}


class LongFolder(zh.ZabTestCase):
    # The run folder is named after the test: this name makes its path longer
    # than a socket path may be.
    def test_second_start_from_a_folder_too_long_for_a_socket_hands_over_through_the_runtime_folder(self):
        h = self.h
        self.assertGreater(len(os.path.join(h.dir, "ZAB.sock").encode()), 107)
        # The harness's runtime folder is inside the long run folder too.
        runtime = tempfile.mkdtemp(prefix="zab-rt-", dir="/tmp")
        self.addCleanup(shutil.rmtree, runtime, True)
        env = {"XDG_RUNTIME_DIR": runtime}
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000"}})
        h.start(env=env)
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN_TITLE, main=True)
        sockets = [n for n in os.listdir(runtime) if n.startswith("zab-")]
        self.assertEqual(len(sockets), 1, os.listdir(runtime))
        self.assertTrue(stat.S_ISSOCK(os.stat(os.path.join(runtime, sockets[0])).st_mode))
        # The program's own sockets in /tmp (others on the machine may make
        # theirs there meanwhile) lie in the runtime folder only. A socket is
        # listed with the path it was bound at, before its rename into place.
        own = {p for p in socket_paths(h.proc.pid) if p.startswith("/tmp/")}
        self.assertTrue(own)
        self.assertEqual({p for p in own if not p.startswith(runtime + "/")}, set())

        second = subprocess.run([h.exe], cwd=h.dir, env=h.env(env), capture_output=True, timeout=30)
        self.assertEqual(second.returncode, 0, second.stderr.decode(errors="replace"))
        self.assertEqual([w for w, _ in h.windows()], [win])
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()
