"""Plausible stand-in pages for the section addresses of X, for benchmarks and
screenshots driven through tests/e2e/zabharness.py.

Each page is a small timeline shaped like X's markup of today (<html lang>,
a banner with the primary navigation whose notifications and chat entries
carry unread marks, #react-root, the home tabs, posts as articles inside cells
with a separator after each, one promoted post in ten inside X's
placementTracking wrapper, ordinary posts whose text reads like an ad label,
counts in the action bar), with made-up names and texts and no images:
avatars are coloured circles with an initial.
"""

import html
import json

# (path with {user} for the user id, page title, heading)
SECTIONS = [
    ("/home", "ホーム / X", "ホーム"),
    ("/{user}", "{user} / X", "{user}"),
    ("/notifications", "通知 / X", "通知"),
    ("/explore", "検索 / X", "検索"),
    ("/i/chat", "X", "チャット"),
    ("/{user}/lists", "リスト / X", "リスト"),
    ("/i/bookmarks", "ブックマーク / X", "ブックマーク"),
    ("/i/grok", "Grok / X", "Grok"),
]

_PEOPLE = [
    ("Aoi Tanaka", "aoi_t", "#4a90d9"), ("Ben Carter", "bencarter", "#d9774a"),
    ("佐藤 花子", "hanako_s", "#5cb85c"), ("Lena Fischer", "lenaf", "#9b59b6"),
    ("山本 健", "ken_yama", "#e0a526"), ("Priya Nair", "priya_codes", "#1abc9c"),
    ("Marco Rossi", "mrossi", "#c0392b"), ("小林 めぐみ", "megu_k", "#34495e"),
]

_TEXTS = [
    "朝の散歩で見つけた小さなカフェ、コーヒーがとても美味しかった。",
    "Shipped the new release today. Thanks to everyone who tested the betas!",
    "今日の夕焼けがきれいすぎて、しばらく立ち止まってしまった。",
    "Reading list for the weekend: two novels and a book on typography.",
    "新しいキーボードが届いた。打鍵感が最高で、つい長文を書いてしまう。",
    "Reminder: back up your files before the long weekend.",
    "駅前の本屋さん、品揃えが変わって面白くなっていた。",
    "The train was ten minutes late, but the view of the mountains made up for it.",
    "週末は家でカレーを煮込む予定。スパイスを何種類入れるか悩み中。",
    "Small tip: name your variables after what they mean, not what they hold.",
]

STYLE = """<style>
body{margin:0;font:15px "Noto Sans CJK JP","DejaVu Sans",sans-serif;color:#0f1419;background:#fff}
header[role=banner]{position:fixed;left:0;top:0;bottom:0;width:68px;border-right:1px solid #eff3f4}
nav[aria-label=Primary] a{display:block;width:36px;height:36px;margin:14px 16px;border-radius:50%;
  background:#eff3f4}
#react-root{max-width:600px;margin:0 auto;border-left:1px solid #eff3f4;border-right:1px solid #eff3f4}
.top{position:sticky;top:0;background:rgba(255,255,255,.92);border-bottom:1px solid #eff3f4}
.top h2{margin:0;padding:12px 16px 4px;font-size:20px}
.tabs{display:flex}.tabs div{flex:1;text-align:center;padding:12px 0}
.tabs a{color:#536471;text-decoration:none}
.tabs div.on a{color:#0f1419;font-weight:bold}.tabs div.on{box-shadow:inset 0 -4px #1d9bf0}
.compose{display:flex;padding:12px 16px;border-bottom:1px solid #eff3f4;color:#536471}
.compose span{flex:1;padding-top:8px;font-size:19px}
.btn{background:#1d9bf0;color:#fff;border-radius:18px;padding:8px 16px;font-weight:bold;align-self:center}
article{display:flex;padding:12px 16px}[role=separator]{border-bottom:1px solid #eff3f4}
.av{flex:none;width:40px;height:40px;border-radius:50%;color:#fff;font-weight:bold;text-align:center;
  line-height:40px;margin-right:12px}
.c{flex:1;min-width:0}.h{color:#536471}.h b{color:#0f1419}.t{margin:2px 0 10px;line-height:1.4}
.g{display:flex;justify-content:space-between;max-width:420px;color:#536471;font-size:13px}
.g a{color:inherit;text-decoration:none}
</style>"""


def _post(n):
    name, handle, colour = _PEOPLE[n % len(_PEOPLE)]
    text = _TEXTS[(n * 3) % len(_TEXTS)]
    if n % 7 == 3:
        text += " #foo Ad #bar 広告"  # an ordinary post that reads like an ad
    promoted = n % 10 == 9
    when = "プロモーション" if promoted else f"{n % 23 + 1}時間"
    label = '<span>プロモーション</span>' if promoted else ""
    counts = "".join(
        f'<div data-testid="{testid}"><span>{caption} </span>'
        f'<span data-testid="app-text-transition-container">{value}</span></div>'
        for testid, caption, value in (
            ("reply", "返信", n * 7 % 40), ("retweet", "リポスト", n * 5 % 30),
            ("like", "いいね", n * 13 % 200)))
    article = (
        '<article data-testid="tweet" tabindex="0">'
        f'<div class="av" style="background:{colour}">{html.escape(name[0])}</div>'
        f'<div class="c"><div class="h"><b>{html.escape(name)}</b> @{handle} · '
        f'<time>{when}</time> {label}</div>'
        f'<div class="t" lang="ja">{html.escape(text)}</div>'
        f'<div class="g" role="group">{counts}<a href="/{handle}/status/{n}/analytics">'
        f'<span>表示 </span><span data-testid="app-text-transition-container">'
        f'{n * 37 % 90 / 10 + 0.4:.1f}万</span></a></div>'
        '</div></article>')
    if promoted:
        article = f'<div data-testid="placementTracking">{article}</div>'
    return (f'<div data-testid="cellInnerDiv"><div>{article}</div></div>'
            '<div role="separator"></div>')


def timeline_body(heading, posts=30):
    """The body of a section page: banner, heading with two tabs, a compose
    line and `posts` posts."""
    mark = '<div aria-live="polite"><span>{}</span></div>'
    nav = "".join(
        f'<a href="{href}" data-testid="{testid}" role="link">{extra}</a>'
        for href, testid, extra in (
            ("/home", "AppTabBar_Home_Link", ""), ("/explore", "AppTabBar_Explore_Link", ""),
            ("/notifications", "AppTabBar_Notifications_Link", mark.format(3)),
            ("/i/chat", "AppTabBar_DirectMessage_Link", mark.format(1)),
            ("/i/grok", "", ""), ("/alice", "AppTabBar_Profile_Link", "")))
    return (
        f'<header role="banner"><nav aria-label="Primary">{nav}</nav></header>'
        '<div id="react-root"><div><main data-testid="primaryColumn">'
        f'<div class="top"><h2>{html.escape(heading)}</h2>'
        '<div class="tabs" role="tablist">'
        '<div class="on" role="presentation"><a href="/home" role="tab" aria-selected="true">おすすめ</a></div>'
        '<div role="presentation"><a href="/home" role="tab" aria-selected="false">フォロー中</a></div>'
        '</div></div>'
        '<div class="compose"><div class="av" style="background:#8899a6">A</div>'
        '<span>いまどうしてる？</span><div class="btn">ポストする</div></div>'
        '<section aria-label="Timeline">' + "".join(_post(n) for n in range(posts)) +
        '</section></main></div></div>')


# What a live timeline keeps doing: every second it fetches a post and puts it
# on top, and an indicator turns on every animation frame.
BUSY = """<style>#spin{position:fixed;right:12px;top:12px;width:24px;height:24px;
  border:3px solid #1d9bf0;border-right-color:transparent;border-radius:50%}</style>
<script>
addEventListener('load', function () {
  var n = 0, list = document.querySelector('section[aria-label=Timeline]');
  var spin = document.createElement('div');
  spin.id = 'spin';
  document.body.appendChild(spin);
  setInterval(function () {
    fetch('/more?n=' + (++n), {cache: 'no-store'}).then(function (r) { return r.text(); })
      .then(function (t) {
        var d = document.createElement('div');
        d.innerHTML = t;
        list.insertBefore(d.firstChild, list.firstChild);
      }).catch(function () {});
  }, 1000);
  (function frame(now) {
    spin.style.transform = 'rotate(' + ((now || 0) / 3 % 360) + 'deg)';
    requestAnimationFrame(frame);
  })();
});
</script>"""


# Posts in the DOM of a heavy page, and the live data its script keeps for
# them: each post as the service's API delivers it, as text and as parsed
# objects, and its decoded media. About 100 MB in all, what X's page holds after
# a while of scrolling (renderers of X's timeline run at 100-300 MB).
HEAVY_POSTS = 1500
HEAVY_EDITS = 60          # entries of a post's edit history in its record
HEAVY_MEDIA_BYTES = 24 * 1024

HEAVY_DATA = """<script>
(function () {
  var posts = [], people = %(people)s, texts = %(texts)s;
  for (var i = 0; i < %(posts)d; i++) {
    var who = people[i %% people.length], history = [];
    for (var k = 0; k < %(edits)d; k++)
      history.push({edit_id: String(1e17 + i * 1000 + k), at: 1700000000000 + i * 60000 + k,
                    text: texts[(i + k) %% texts.length] + ' (' + i + '.' + k + ')',
                    source: '<a href="https://x.com/download">X Web App ' + k + '</a>'});
    var record = {
      id_str: String(1e18 + i * 7919), created_at: new Date(1700000000000 + i * 60000).toString(),
      full_text: texts[i %% texts.length] + ' #' + i, lang: 'ja',
      user: {id_str: String(4e9 + i), name: who[0], screen_name: who[1] + i,
             profile_image_url_https: 'https://pbs.twimg.com/profile_images/' + i + '/a_normal.jpg'},
      entities: {hashtags: [{text: 'tag' + i, indices: [0, 4]}],
                 urls: [{expanded_url: 'https://example.com/' + i, indices: [5, 28]}]},
      reply_count: i * 7 %% 40, retweet_count: i * 5 %% 30, favorite_count: i * 13 %% 200,
      edit_history: history
    };
    var raw = JSON.stringify(record);
    // Decoded media are not empty pages: every word is written.
    var media = new Uint32Array(%(media)d / 4);
    media.fill((i * 2654435761) >>> 0);
    posts.push({raw: raw, record: JSON.parse(raw), media: media});
  }
  window.__standinTimeline = posts;
})();
</script>"""


def heavy_data_script(posts=HEAVY_POSTS):
    """The script that builds a heavy page's live data for `posts` posts."""
    return HEAVY_DATA % {"people": json.dumps(_PEOPLE, ensure_ascii=False),
                         "texts": json.dumps(_TEXTS, ensure_ascii=False),
                         "posts": posts, "edits": HEAVY_EDITS, "media": HEAVY_MEDIA_BYTES}


def set_section_pages(server, user, posts=30, busy=False):
    """Serves every section address on the stand-in; returns their paths in
    table order (home first). Busy pages keep working as a live timeline does."""
    paths = []
    for path, title, heading in SECTIONS:
        path, title, heading = (s.format(user=user) for s in (path, title, heading))
        server.set_page(path, title=title, head=STYLE + (BUSY if busy else ""),
                        body=timeline_body(heading, posts), lang="ja")
        paths.append(path)
    if busy:
        server.set_page("/more", html=_post(7), report=False)
    return paths


def set_heavy_section_pages(server, user, busy=False):
    """The section pages of set_section_pages at the weight of a timeline that
    has been scrolled for a while: HEAVY_POSTS posts and their live data."""
    paths = set_section_pages(server, user, posts=HEAVY_POSTS, busy=busy)
    data = heavy_data_script()
    for path in paths:
        page = server.page_for(path).html  # with the report script already
        server.set_page(path, html=page.replace("</body>", data + "</body>", 1), report=False)
    return paths
