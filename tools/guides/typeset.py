"""Sets the user guides: every language in text/, on white and on dark paper."""

import base64
import io
import re
import sys
import tomllib
from pathlib import Path

import jinja2
import weasyprint
from PIL import Image

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent

PRODUCT = "V563 ZEL Tape"
THEME_SUFFIXES = {"print": "", "dark": "_D"}
JPEG_QUALITY = 86
SPACE_BEFORE_UNIT = re.compile(r"(?<=\d) (?=dB|k?Hz|ms|cm/s|IPS)")


class Screenshot:
    """The picture of the editor, as a JPEG: a fifth of the PNG's size, and every guide carries a copy."""

    def __init__(self, path):
        picture = Image.open(path).convert("RGB")
        encoded = io.BytesIO()
        picture.save(encoded, "JPEG", quality=JPEG_QUALITY, subsampling="4:4:4", optimize=True)

        self.width = picture.width
        self.jpeg = encoded.getvalue()
        self.url = "data:image/jpeg;base64," + base64.b64encode(self.jpeg).decode()

    def restore_in(self, _document, pdf):
        """WeasyPrint compresses a JPEG once more, coarsely enough to smear the legends. This puts ours back."""
        for item in pdf.objects:
            if getattr(item, "extra", {}).get("Filter") == "/DCTDecode":
                item.stream = [self.jpeg]


def read_toml(path):
    """A number and its unit come back joined by a space at which no line breaks."""
    return tomllib.loads(SPACE_BEFORE_UNIT.sub("\N{NO-BREAK SPACE}", path.read_text(encoding="utf-8")))


def read_version():
    return re.search(r"project\(\w+ VERSION (\S+)", (ROOT / "CMakeLists.txt").read_text(encoding="utf-8"))[1]


def typeset(html, screenshot, target):
    document = weasyprint.HTML(string=html, base_url=f"{HERE}/").render()

    # The layout is a page to a section, so one page more means that a text has outgrown its own.
    if len(document.pages) != html.count("<section"):
        sys.exit(f"error: a section of {target.name} does not fit on its page")

    document.write_pdf(target, finisher=screenshot.restore_in)
    print(target)


def main(folder):
    templates = jinja2.Environment(loader=jinja2.FileSystemLoader(HERE), undefined=jinja2.StrictUndefined)
    layout = templates.get_template("layout.html")
    screenshot = Screenshot(ROOT / "docs/screenshot.png")
    facts = read_toml(HERE / "facts.toml") | {"product": PRODUCT, "version": read_version(), "screenshot": screenshot}

    folder.mkdir(parents=True, exist_ok=True)

    for source in sorted(HERE.glob("text/*.toml")):
        for theme, suffix in THEME_SUFFIXES.items():
            html = layout.render(facts, language=source.stem, theme=theme, text=read_toml(source))
            typeset(html, screenshot, folder / f"{PRODUCT} User Guide-{source.stem.upper()}{suffix}.pdf")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
