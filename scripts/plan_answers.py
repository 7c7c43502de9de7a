#!/usr/bin/env python3
"""Plans the keys that work an exercise set through to its end, for scripts/screenshots.sh.

Runs "mxtool play" with a fixed MORALIX_SEED (the tutor's window with the same seed shows the
same problems in the same order) and prints, space-separated, the keys that read every reading,
answer the first problem wrongly once, and then answer every problem right.

    python3 scripts/plan_answers.py BUILD_BIN SET SEED
"""
import os
import re
import subprocess
import sys
import tempfile


def main():
    bin_folder, set_name, seed = sys.argv[1], sys.argv[2], sys.argv[3]
    env = dict(os.environ, MORALIX_SEED=seed)
    data = tempfile.mkdtemp(prefix="mx-plan-")

    def last_screen(keys):
        out = subprocess.run(
            [os.path.join(bin_folder, "mxtool"), "play", set_name, "--name", "Ann", "Smith",
             "--data", data],
            input="".join(k + "\n" for k in keys), capture_output=True, text=True, env=env,
            check=True).stdout
        return ("\n" + out).split("\n----\n")[-2]

    keys = []
    wrong_given = False
    for _ in range(1000):
        screen = last_screen(keys)
        if "Congratulations" in screen.split("\n")[0]:
            break
        answers = len(re.findall(r"\{[1-9]\}", screen))
        answered = re.search(r"^[>x*]\t", screen, re.M) is not None
        if answers == 0 or answered:
            keys.append("0")
            continue
        right = next((k for k in range(1, answers + 1)
                      if f"{k} is correct" in last_screen(keys + [str(k)])), None)
        if right is None:  # no right answer: any answer does
            keys.append("1")
            continue
        if not wrong_given:
            keys.append("2" if right == 1 else "1")
            wrong_given = True
        keys.append(str(right))
    print(" ".join(keys))
    return 0


if __name__ == "__main__":
    sys.exit(main())
