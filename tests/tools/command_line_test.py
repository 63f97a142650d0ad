"""The command lines of tools/make_data.py and tools/preview.py, each run in a
copy of tools/ and data/ so that a tool that writes where it should not spoils
nothing of the checkout."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SHIPPED_DATA = os.path.join(ROOT, "data")
# Far enough back that a rewrite, even of the same bytes, shows in the mtime.
OLD_TIME_NS = 1_000_000_000 * 10**9

# tool, the option names its usage must show
TOOLS = [
    ("make_data.py", ["-h", "--help", "--show"]),
    ("preview.py", ["-h", "--help", "[out]"]),
]

# tool, arguments, the option the message must name
UNKNOWN_OPTIONS = [
    ("make_data.py", ["--bogus"], "--bogus"),
    ("make_data.py", ["-x"], "-x"),
    ("make_data.py", ["--show", "--bogus"], "--bogus"),
    ("preview.py", ["--bogus"], "--bogus"),
    ("preview.py", ["--show"], "--show"),
    ("preview.py", ["shot.png", "--bogus"], "--bogus"),
]


def snapshot(folder):
    """Every file under folder, with its bytes and modification time."""
    files = {}
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(base, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, folder)] = (f.read(), os.stat(path).st_mtime_ns)
    return files


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


class CommandLineTest(unittest.TestCase):
    def copy(self):
        """A fresh folder holding tools/ and data/, every file dated long ago."""
        folder = tempfile.mkdtemp(prefix="quorvale_tools_")
        self.addCleanup(shutil.rmtree, folder)
        for part in ("tools", "data"):
            shutil.copytree(os.path.join(ROOT, part), os.path.join(folder, part))
        for base, _, names in os.walk(folder):
            for name in names:
                os.utime(os.path.join(base, name), ns=(OLD_TIME_NS, OLD_TIME_NS))
        return folder

    def run_tool(self, folder, tool, args):
        # From the copy's top, where a stray output file would land.
        return subprocess.run([sys.executable, os.path.join(folder, "tools", tool)] + args,
                              cwd=folder, capture_output=True, text=True, timeout=60)

    def assertUnchanged(self, folder, before):
        after = snapshot(folder)
        self.assertEqual(sorted(after), sorted(before), "files added or removed")
        for name in before:
            self.assertEqual(after[name][0], before[name][0], name + " changed")
            self.assertEqual(after[name][1], before[name][1], name + " rewritten")

    def test_help_prints_usage_and_writes_nothing(self):
        for tool, options in TOOLS:
            for flag in ("--help", "-h"):
                with self.subTest(tool=tool, flag=flag):
                    folder = self.copy()
                    before = snapshot(folder)
                    run = self.run_tool(folder, tool, [flag])
                    self.assertEqual(run.returncode, 0, run.stderr)
                    self.assertTrue(run.stdout.startswith("usage: " + tool), run.stdout)
                    for option in options:
                        self.assertIn(option, run.stdout)
                    self.assertEqual(run.stderr, "")
                    self.assertUnchanged(folder, before)

    def test_unknown_option_is_refused_and_writes_nothing(self):
        for tool, args, named in UNKNOWN_OPTIONS:
            with self.subTest(tool=tool, args=args):
                folder = self.copy()
                before = snapshot(folder)
                run = self.run_tool(folder, tool, args)
                self.assertEqual(run.returncode, 2, run.stderr)
                self.assertIn("error", run.stderr)
                self.assertIn(named, run.stderr)
                self.assertEqual(run.stdout, "")
                self.assertUnchanged(folder, before)

    def test_make_data_reproduces_the_shipped_files(self):
        made = ("MOUSE.PIX", "ZOLKIMAG.DAT")
        # --show writes the same files and prints the eight pictures besides.
        for args, shows in (([], False), (["--show"], True)):
            with self.subTest(args=args):
                folder = self.copy()
                for name in made:
                    os.remove(os.path.join(folder, "data", name))
                run = self.run_tool(folder, "make_data.py", args)
                self.assertEqual(run.returncode, 0, run.stderr)
                if shows:
                    for d in range(8):
                        self.assertIn("heading %d: " % d, run.stdout)
                else:
                    self.assertEqual(run.stdout, "")
                for name in made:
                    with open(os.path.join(SHIPPED_DATA, name), "rb") as f:
                        shipped = f.read()
                    with open(os.path.join(folder, "data", name), "rb") as f:
                        self.assertTrue(f.read() == shipped, name + " differs from the shipped one")

    @unittest.skipUnless(shutil.which("convert"), "ImageMagick's convert is not installed")
    def test_preview_writes_the_png(self):
        for args, out in (([], "mouse_preview.png"), (["shot.png"], "shot.png")):
            with self.subTest(args=args):
                folder = self.copy()
                before = snapshot(folder)
                run = self.run_tool(folder, "preview.py", args)
                self.assertEqual(run.returncode, 0, run.stderr)
                # Eight 66-pixel cells across, two down, each pixel drawn 4 x 4.
                path = os.path.join(folder, out)
                self.assertTrue(os.path.isfile(path), out + " not written")
                self.assertEqual(png_size(path), (2112, 528))
                os.remove(path)
                self.assertUnchanged(folder, before)


if __name__ == "__main__":
    unittest.main()
