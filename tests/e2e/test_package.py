"""The Debian package and `cmake --install`: what they install, what the
package depends on, and that the README's removal leaves nothing behind.

Run with the path of the built ZAB; its folder is the build folder."""

import gzip
import os
import shutil
import struct
import subprocess
import tempfile
import unittest

import zabharness as zh

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
APP_ID = "io.github.zab.ZAB"
# Relative to the prefix.
INSTALLED = {"lib/zab/ZAB", "bin/zab", "share/applications/zab.desktop",
             f"share/metainfo/{APP_ID}.metainfo.xml",
             "share/icons/hicolor/scalable/apps/zab.svg",
             "share/doc/zab/copyright", "share/doc/zab/changelog.Debian.gz",
             "share/lintian/overrides/zab",
             *(f"share/icons/hicolor/{s}x{s}/apps/zab.png" for s in ICON_SIZES)}


def run(cmd, **kw):
    done = subprocess.run(cmd, capture_output=True, text=True, timeout=600, **kw)
    if done.returncode != 0:
        raise AssertionError(f"{cmd} failed ({done.returncode}):\n{done.stdout}\n{done.stderr}")
    return done.stdout


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", head[16:24])


def files_under(root):
    """Files and links under root, relative to it."""
    found = set()
    for folder, dirs, files in os.walk(root):
        for name in files + [d for d in dirs if os.path.islink(os.path.join(folder, d))]:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


class Installed(unittest.TestCase):
    def setUp(self):
        self.build = os.path.dirname(zh.EXE)
        # The spell-check dictionary goes beside the program when the build made one.
        self.installed = set(INSTALLED)
        if os.path.exists(os.path.join(self.build, "qtwebengine_dictionaries", "en-US.bdic")):
            self.installed.add("lib/zab/qtwebengine_dictionaries/en-US.bdic")
        # Before anything is built: a test that cannot check everything says so
        # up front (and fails under CI) rather than half-way.
        missing = [t for t in ("appstreamcli", "desktop-file-validate", "cpack", "dpkg-deb")
                   if shutil.which(t) is None]
        if missing:
            self.skipTest(f"missing: {', '.join(missing)} (packages appstream, "
                          "desktop-file-utils, cmake, dpkg)")
        # The manual page when the build could make one.
        if os.path.exists(os.path.join(self.build, "ZAB.1.gz")):
            self.installed.add("share/man/man1/zab.1.gz")
        self.tmp = tempfile.mkdtemp(prefix="zab-package-")
        self.addCleanup(shutil.rmtree, self.tmp, ignore_errors=True)

    def check_tree(self, prefix):
        """The installed files of a prefix, checked as a desktop would use them."""
        self.assertEqual(os.readlink(os.path.join(prefix, "bin/zab")), "../lib/zab/ZAB")
        self.assertTrue(os.access(os.path.join(prefix, "lib/zab/ZAB"), os.X_OK))
        for s in ICON_SIZES:
            self.assertEqual(png_size(os.path.join(prefix, f"share/icons/hicolor/{s}x{s}/apps/zab.png")),
                             (s, s))
        for tool, name in (("appstreamcli", f"share/metainfo/{APP_ID}.metainfo.xml"),
                           ("desktop-file-validate", "share/applications/zab.desktop")):
            args = ["validate", "--no-net"] if tool == "appstreamcli" else []
            run([tool, *args, os.path.join(prefix, name)])
        # The launcher reaches the program, which answers without a display.
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        self.assertTrue(run([os.path.join(prefix, "bin/zab"), "--version"], env=env)
                        .startswith("ZAB 0.43\nQt "))

    def test_debian_package(self):
        run(["cpack", "-G", "DEB", "-B", self.tmp, "--config",
             os.path.join(self.build, "CPackConfig.cmake")])
        arch = run(["dpkg", "--print-architecture"]).strip()
        deb = os.path.join(self.tmp, f"zab_0.43-1_{arch}.deb")
        self.assertTrue(os.path.isfile(deb), os.listdir(self.tmp))

        info = run(["dpkg-deb", "-f", deb, "Package", "Version", "Architecture", "Depends"])
        fields = dict(line.split(": ", 1) for line in info.splitlines())
        self.assertEqual((fields["Package"], fields["Version"], fields["Architecture"]),
                         ("zab", "0.43-1", arch))
        depends = {d.split()[0] for d in fields["Depends"].split(", ")}
        for lib in ("libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6webenginecore6",
                    "libqt6webenginewidgets6", "qt6-qpa-plugins", "libc6"):
            self.assertTrue(any(d.startswith(lib) for d in depends), (lib, fields["Depends"]))
        run(["dpkg-deb", "-I", deb])  # the control archive reads back

        listing = run(["dpkg-deb", "-c", deb]).splitlines()
        paths = {line.split(None, 5)[5].split(" -> ")[0].lstrip(".") for line in listing}
        files = {p for p in paths if not p.endswith("/")}
        self.assertEqual(files, {"/usr/" + f for f in self.installed})
        # Nothing outside /usr: removing the package leaves no file of it.
        self.assertEqual({p for p in paths if not p.startswith("/usr/")}, set())

        root = os.path.join(self.tmp, "root")
        run(["dpkg-deb", "-x", deb, root])
        self.check_tree(os.path.join(root, "usr"))

    def test_cmake_install_manifest_and_removal(self):
        prefix = os.path.join(self.tmp, "prefix")
        manifest = os.path.join(self.build, "install_manifest.txt")
        # The user's own manifest (of a real install) is kept.
        if os.path.exists(manifest):
            shutil.copy2(manifest, os.path.join(self.tmp, "manifest.keep"))
            self.addCleanup(shutil.move, os.path.join(self.tmp, "manifest.keep"), manifest)
        else:
            self.addCleanup(lambda: os.path.exists(manifest) and os.remove(manifest))
        run(["cmake", "--install", self.build, "--prefix", prefix])

        with open(manifest) as f:
            listed = {os.path.relpath(p, prefix) for p in f.read().split("\n") if p}
        self.assertEqual(files_under(prefix), self.installed)
        self.assertEqual(listed, self.installed)
        self.check_tree(prefix)

        # The README's removal.
        run(["sh", "-c", 'xargs -d "\\n" rm -f < "$1" && rm -rf "$2/lib/zab"', "sh",
             manifest, prefix])
        self.assertEqual(files_under(prefix), set())


def paragraphs(text):
    """The paragraphs of a Debian control-style file, each {field: value}
    (continuation lines joined with newlines)."""
    found = []
    for block in text.strip().split("\n\n"):
        fields, key = {}, None
        for line in block.splitlines():
            if line.startswith((" ", "\t")):
                fields[key] += "\n" + line[1:]
            else:
                key, _, value = line.partition(":")
                fields[key] = value.strip()
        found.append(fields)
    return found


class DebianPolicy(unittest.TestCase):
    """The package as Debian's tools see it: lintian finds nothing to warn
    of, and the documents it must carry say what they must."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="zab-policy-")
        run(["cpack", "-G", "DEB", "-B", cls.tmp, "--config",
             os.path.join(os.path.dirname(zh.EXE), "CPackConfig.cmake")])
        cls.deb = next(os.path.join(cls.tmp, n) for n in os.listdir(cls.tmp) if n.endswith(".deb"))
        cls.root = os.path.join(cls.tmp, "root")
        run(["dpkg-deb", "-x", cls.deb, cls.root])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def test_lintian_finds_no_error_or_warning(self):
        done = subprocess.run(["lintian", "--fail-on", "error,warning", "--display-level", ">=warning",
                               "--tag-display-limit", "0", self.deb],
                              capture_output=True, text=True, timeout=600)
        tags = [line for line in done.stdout.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual((done.returncode, tags), (0, []), done.stdout + done.stderr)

    def test_documents(self):
        fields = dict(line.split(": ", 1) for line in
                      run(["dpkg-deb", "-f", self.deb, "Version", "Recommends"]).splitlines())
        # Qt's own dialogs speak Japanese with Qt's translations.
        self.assertIn("qt6-translations-l10n", fields["Recommends"].split(", "))

        # The copyright file in the machine-readable format: every licence
        # named has its text, ZAB's own is MIT's, Qt's LGPL-3 is named.
        doc = os.path.join(self.root, "usr/share/doc/zab")
        with open(os.path.join(doc, "copyright"), encoding="utf-8") as f:
            header, *rest = paragraphs(f.read())
        self.assertEqual(header["Format"],
                         "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        texts = {p["License"].split("\n")[0]: p["License"] for p in rest if "Files" not in p}
        files = {p["Files"]: p["License"] for p in rest if "Files" in p}
        self.assertEqual(files["*"], "Expat")
        for name in [*files.values(), "LGPL-3"]:
            self.assertGreater(len(texts.get(name, "").splitlines()), 3, name)
        self.assertIn("Permission is hereby granted, free of charge", texts["Expat"])
        self.assertIn("LGPL-3", header["Comment"])
        if os.path.exists(os.path.join(self.root, "usr/lib/zab/qtwebengine_dictionaries")):
            self.assertIn("usr/lib/zab/qtwebengine_dictionaries/*", files)

        # The changelog's newest entry is the package's version.
        with gzip.open(os.path.join(doc, "changelog.Debian.gz"), "rt") as f:
            self.assertTrue(f.readline().startswith(f"zab ({fields['Version']}) "))

        # The manual page is the program's --help.
        with gzip.open(os.path.join(self.root, "usr/share/man/man1/zab.1.gz"), "rt") as f:
            page = f.read()
        for text in ("ZAB 0.43", "address", "\\-\\-version", "\\-\\-webEngineArgs"):
            self.assertIn(text, page)


if __name__ == "__main__":
    zh.main()
