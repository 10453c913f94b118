"""Pages that try to hurt the program, for the stand-in of tests/e2e/zabharness.py.

A hostile page here is a stack of yellow blocks, one per attack; a click on a
block runs its script and is reported as "go" with the attack's name."""

import json

import zabharness as zh

PAGE_TOP = 37 + 27
BLOCK_HEIGHT = 50
BLOCK_STEP = 60


def blocks_page(title, attacks, head=""):
    """A page with one block per attack {name: script (the body of a click
    handler)}, in order; see block_centre."""
    blocks = "".join(
        f'<div id="{name}" class="go" style="width:600px;height:{BLOCK_HEIGHT}px;'
        f'margin-bottom:{BLOCK_STEP - BLOCK_HEIGHT}px;background:#fc0">{name}</div>'
        for name in attacks)
    handlers = "".join(
        f"""document.getElementById({json.dumps(name)}).addEventListener('click', function () {{
  __harnessReport('go', {json.dumps(name)});
  {script}
}});
""" for name, script in attacks.items())
    return zh.html_page(title, f"{blocks}<script>\n{handlers}</script>", head)


def block_centre(index, page_top=PAGE_TOP):
    """Centre of block `index` of a blocks_page shown `page_top` pixels below
    the window's top."""
    return 300, page_top + 8 + BLOCK_STEP * index + BLOCK_HEIGHT // 2


# Blank popups that the opener writes into; each uses a window name of its own.
BLANK_POPUP_ATTACKS = {
    "inner-html": """
  var w = window.open('about:blank', 'a1', 'width=300,height=300');
  w.document.body.innerHTML = '<h1>x</h1>';""",
    "document-write": """
  var w = window.open('about:blank', 'a2', 'width=300,height=300');
  w.document.write('<title>written</title><h1>x</h1>'); w.document.close();""",
    "written-later": """
  var w = window.open('about:blank', 'a3', 'width=300,height=300');
  setTimeout(function () { w.document.body.innerHTML = '<h1>x</h1>'; }, 1000);""",
    "named-window-reused": """
  var w = window.open('about:blank', 'a4', 'width=300,height=300');
  w.document.body.innerHTML = '<h1>x</h1>';
  var v = window.open('', 'a4', 'width=300,height=300');
  v.document.body.innerHTML = '<h1>y</h1>';""",
    "closed-at-once": """
  var w = window.open('about:blank', 'a5', 'width=300,height=300');
  w.document.body.innerHTML = '<h1>x</h1>';
  w.close();""",
    # Written into, then sent to a page: the popup shows that page.
    "written-then-sent": """
  var w = window.open('about:blank', 'a6', 'width=300,height=300');
  w.document.body.innerHTML = '<h1>x</h1>';
  setTimeout(function () { w.location = 'https://x.com/sent-popup'; }, 500);""",
}


def download_page(title, name, body=""):
    """A page with a link #save (a 600 x 120 block) that saves a file made in
    the page (a blob) as `name`."""
    return zh.html_page(title, f"""
<a id="save" download="{name}" style="display:block;width:600px;height:120px;background:#fc0">save</a>{body}
<script>
document.getElementById('save').href =
  URL.createObjectURL(new Blob(['saved {name}'], {{type: 'application/octet-stream'}}));
</script>""")


# Downloads a page starts by itself at its load, 400 ms apart, each reported
# as "self-download": a blob link, a frame and the page itself sent to a file
# served as an attachment (/dl/frame.txt, /dl/page.txt).
SELF_DOWNLOADS = """<script>
addEventListener('load', function () {
  var ways = [
    function () {
      var a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob(['by itself'], {type: 'application/octet-stream'}));
      a.download = 'blob.txt';
      a.click();
    },
    function () {
      var f = document.createElement('iframe');
      f.src = '/dl/frame.txt';
      document.body.appendChild(f);
    },
    function () { location.href = '/dl/page.txt'; },
  ];
  ways.forEach(function (way, i) {
    setTimeout(function () { way(); __harnessReport('self-download', i); }, 400 * (i + 1));
  });
});
</script>"""


# Two permissions of different kinds asked for at once.
TWO_PERMISSIONS = """
  Notification.requestPermission().then(function (r) {
    __harnessReport('answer', {kind: 'notifications', result: r});
  });
  navigator.geolocation.getCurrentPosition(function () {
    __harnessReport('answer', {kind: 'geolocation', result: 'granted'});
  }, function (e) {
    __harnessReport('answer', {kind: 'geolocation', result: 'refused ' + e.code});
  });"""


def notifying_page(title, count, name):
    """A page that, at its load, sends `count` notifications titled
    "<name> <n>", and then reports "sent"."""
    return zh.html_page(title, "notifying", f"""<script>
addEventListener('load', function () {{
  for (var i = 0; i < {count}; ++i) new Notification('{name} ' + i, {{body: 'body'}});
  __harnessReport('sent', {count});
}});
</script>""")
